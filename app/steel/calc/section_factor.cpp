#include "app/steel/calc/section_factor.h"

#include "app/document/project_data.h"
#include "app/steel/calc/steel_constants.h"

namespace fyrel::steel {

namespace {

// Shadow-effect factors of EN 1993-1-2 for I-sections: (4.26a) keeps 0.9 under the nominal
// curves (ISO 834, hydrocarbon); a member heated by a natural fire (the hot zone, the localised
// fire or the larger of both) takes (4.26b) without it, and the ASTM E119 curve keeps 1.0.
constexpr float kShadowFactorNominal = 0.9F;
constexpr float kShadowFactorNatural = 1.0F;

float PerVolume(float perimeter, const SectionProperties& section)
{
    const float volume = Single(section.A / kCm2PerM2); // m3 per m of member
    return Single(static_cast<double>(perimeter) / volume);
}

float ProtectedPerimeter(const SectionPerimeters& perimeters, Encasement encasement)
{
    return encasement == Encasement::Contour ? perimeters.contour : perimeters.box;
}

} // namespace

SectionPerimeters Perimeters(const SectionProperties& s, Exposure exposure)
{
    // Three sides leave out the flange face that lies against the slab: one width b.
    const double flangeFaces = exposure == Exposure::FourSides ? 4 : 3;
    const double boxWidths = exposure == Exposure::FourSides ? 2 : 1;
    const double pi = kPiSingle;
    SectionPerimeters p;
    p.contour = Single((flangeFaces * s.b + 2.0 * s.d + 4.0 * s.tf - 2.0 * s.tw - 4.0 * s.r + 2 * pi * s.r) / kMmPerM);
    p.box = Single((2.0 * s.h + boxWidths * s.b) / kMmPerM);
    return p;
}

float ShadowFactorK(int heatingOption)
{
    if (heatingOption < 0 || heatingOption >= document::HeatingPage::kOptionCount) {
        return 0;
    }
    if (heatingOption == document::HeatingPage::kIso834 || heatingOption == document::HeatingPage::kHydrocarbon) {
        return kShadowFactorNominal;
    }
    return kShadowFactorNatural;
}

float SectionFactor(const SectionProperties& section, bool protectedSection, Exposure exposure, Encasement encasement,
                    float k)
{
    const SectionPerimeters perimeters = Perimeters(section, exposure);
    if (protectedSection) {
        return PerVolume(ProtectedPerimeter(perimeters, encasement), section);
    }
    return PerVolume(Single(k * static_cast<double>(perimeters.box)), section);
}

ResultSectionFactorValue ResultSectionFactor(const SectionProperties& section, bool protectedSection, Exposure exposure,
                                             Encasement encasement, float k)
{
    const SectionPerimeters perimeters = Perimeters(section, exposure);
    if (protectedSection) {
        return {PerVolume(ProtectedPerimeter(perimeters, encasement), section), 0};
    }
    return {PerVolume(perimeters.contour, section),
            Single(k * static_cast<double>(perimeters.box) / perimeters.contour)};
}

} // namespace fyrel::steel
