#include "app/steel/calc/section_properties.h"

#include "app/steel/calc/steel_constants.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace fyrel::steel {

SectionProperties UserSectionProperties(const UserSection& plates)
{
    const double b = plates.b;
    const double tf = plates.tf;
    const double tw = plates.tw;
    const double hw = plates.hw;
    const double h = 2 * tf + hw;

    SectionProperties s;
    s.h = Single(h);
    s.b = plates.b;
    s.tw = plates.tw;
    s.tf = plates.tf;
    s.r = 0;
    s.A = Single((2 * b * tf + hw * tw) / kMm2PerCm2);
    s.c = Single(b / 2);
    s.d = plates.hw;
    s.Iy = Single((b * h * h * h - (b - tw) * hw * hw * hw) / 12 / kMm4PerCm4);
    s.Wely = Single(2 * s.Iy * kMmPerCm / h);
    s.iy = Single(std::sqrt(static_cast<double>(s.Iy) / s.A));
    s.Iz = Single((2 * tf * b * b * b + hw * tw * tw * tw) / 12 / kMm4PerCm4);
    s.Welz = Single(2 * s.Iz * kMmPerCm / b);
    s.iz = Single(std::sqrt(static_cast<double>(s.Iz) / s.A));
    s.Wply = Single((tw * h * h / 4 + (b - tw) * (h - tf) * tf) / kMm3PerCm3);
    s.Wplz = Single((tf * b * b / 2 + hw * tw * tw / 4) / kMm3PerCm3);
    // Thin-walled torsion of three plates, with the flange-end reduction and a web-flange
    // junction term.
    const double junction = ((tw / 2) * (tw / 2) + tf * tf) / (2 * tf);
    s.It = Single(
        (2 * (b - 0.63 * tf) * tf * tf * tf / 3 + hw * tw * tw * tw / 3 + 2 * (tw / tf) * 0.145 * std::pow(junction, 4))
        / kMm4PerCm4);
    s.Iw = Single(tf * b * b * b * (h - tf) * (h - tf) / 24 / kMm6PerCm6);
    return s;
}

float GoverningThickness(const SectionProperties& section)
{
    return std::max(section.tw, section.tf);
}

bool IsUsableSection(const SectionProperties& section)
{
    for (const float value : {section.h, section.b, section.tw, section.tf, section.A, section.c, section.d, section.iy,
                              section.iz, section.Wely, section.Welz, section.Wply, section.Wplz}) {
        if (!std::isfinite(value) || value <= 0) {
            return false;
        }
    }
    return std::isfinite(section.r) && section.r >= 0;
}

} // namespace fyrel::steel
