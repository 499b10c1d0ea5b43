// Section factors and adaptation factor kappa1 by exposure; the welded user section.

#include "app/steel/calc/section_factor.h"
#include "section_published.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace fyrel::steel;

namespace {

constexpr int kHotZone = 0;
constexpr int kIso = 3;
constexpr int kAstm = 4;
// Any number outside 0 to 5 gives k = 0, which makes the unprotected factor 0 instead of raising
// an error.
constexpr int kNoHeatingOption = -1;

} // namespace

TEST(SectionFactor, Ipe300ByExposureProtectionAndHeating)
{
    struct Case {
        const char* why;
        bool protectedSection;
        Exposure exposure;
        Encasement encasement;
        int heating;
        // Unprotected this is k times box over volume: 0.9 x 0.9/0.00538 = 150.56. Protected it is
        // the contour or box perimeter over volume, without k.
        float factor;       // what heats the member, m-1
        // Unprotected, the window shows the plain contour value, 1.16005/0.00538 = 215.62,
        // whatever the heating. With three sides exposed one flange width drops out of the
        // perimeter: 1.01005/0.00538 = 187.74.
        float resultFactor; // what the result window shows, m-1
        // The ratio of the two factors, so that shown factor times ksh gives the heating one:
        // 150.56/215.62 = 0.698. It is 0 for protected sections, where it does not apply.
        float ksh;
    };
    const std::vector<Case> cases{
        // Contour 1.16005 m, box 0.9 m, V = 0.00538 m3/m.
        {"four sides unprotected, ISO 834", false, Exposure::FourSides, Encasement::Contour, kIso, 150.56F, 215.62F,
         0.698F},
        {"three sides unprotected, ISO 834", false, Exposure::ThreeSides, Encasement::Contour, kIso, 125.46F, 187.74F,
         0.668F},
        {"the encasement does not count unprotected", false, Exposure::FourSides, Encasement::Hollow, kIso, 150.56F,
         215.62F, 0.698F},
        {"natural fire: the box value without 0.9", false, Exposure::FourSides, Encasement::Contour, kHotZone, 167.29F,
         215.62F, 0.776F},
        {"natural fire, three sides", false, Exposure::ThreeSides, Encasement::Contour, kHotZone, 139.41F, 187.74F,
         0.7425F},
        {"ASTM E119: no 0.9", false, Exposure::FourSides, Encasement::Contour, kAstm, 167.29F, 215.62F, 0.776F},
        {"no heating option: k = 0", false, Exposure::FourSides, Encasement::Contour, kNoHeatingOption, 0, 215.62F, 0},
        {"four sides protected hollow", true, Exposure::FourSides, Encasement::Hollow, kHotZone, 167.29F, 167.29F, 0},
        {"four sides protected contour", true, Exposure::FourSides, Encasement::Contour, kAstm, 215.62F, 215.62F, 0},
        {"three sides protected hollow", true, Exposure::ThreeSides, Encasement::Hollow, kHotZone, 139.41F, 139.41F, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // k is passed for protected sections too, and the expected values show that it must have
        // no effect on them.
        const float k = ShadowFactorK(c.heating);
        EXPECT_NEAR(SectionFactor(PublishedIpe300(), c.protectedSection, c.exposure, c.encasement, k), c.factor, 0.01);
        const ResultSectionFactorValue shown =
            ResultSectionFactor(PublishedIpe300(), c.protectedSection, c.exposure, c.encasement, k);
        EXPECT_NEAR(shown.factor, c.resultFactor, 0.01);
        EXPECT_NEAR(shown.ksh, c.ksh, 0.0005);
    }
    // The root fillets shorten the outline: 4 x 150 + 2 x 300 - 2 x 7.1 - (8 - 2 pi) 15 = 1160.05
    // mm.
    EXPECT_NEAR(Perimeters(PublishedIpe300(), Exposure::FourSides).contour, 1.16005, 1e-5);
}

TEST(SectionFactor, ShadowFactorKByHeatingOption)
{
    const std::vector<std::pair<int, float>> cases{{0, 1.0F}, {1, 1.0F}, {2, 1.0F}, {3, 0.9F},
                                                   {4, 1.0F}, {5, 0.9F}, {-1, 0},   {6, 0}};
    for (const auto& [option, k] : cases) {
        EXPECT_EQ(ShadowFactorK(option), k) << option;
    }
}

TEST(AdaptationFactor, Kappa1ByProtectionAndExposure)
{
    EXPECT_EQ(AdaptationFactorKappa1(false, Exposure::FourSides), 1.0F);
    // The bending resistance is divided by this factor, so a value below 1 raises it: 0.7 gives
    // 1.43 times the moment.
    EXPECT_EQ(AdaptationFactorKappa1(false, Exposure::ThreeSides), 0.7F);
    EXPECT_EQ(AdaptationFactorKappa1(true, Exposure::FourSides), 1.0F);
    EXPECT_EQ(AdaptationFactorKappa1(true, Exposure::ThreeSides), 0.85F);
}

TEST(UserSection, PropertiesOfTheWeldedPlates)
{
    // Flanges 200 x 10, web 300 x 6 (h = 320), worked by hand.
    const SectionProperties s = UserSectionProperties({200, 10, 6, 300});
    EXPECT_EQ(s.h, 320);
    EXPECT_EQ(s.r, 0);
    EXPECT_EQ(s.d, 300);
    // Half the full flange width, with neither web nor weld deducted, unlike the rolled profile,
    // whose c stops at the root fillet.
    EXPECT_EQ(s.c, 100);
    EXPECT_FLOAT_EQ(s.A, 58);
    // Outer rectangle less the two side gaps: (200 x 320^3 - 194 x 300^3)/12 mm4.
    EXPECT_NEAR(s.Iy, 10963.33, 0.01);
    EXPECT_NEAR(s.Wely, 685.21, 0.01);
    EXPECT_NEAR(s.iy, 13.7485, 1e-4);
    EXPECT_NEAR(s.Iz, 1333.87, 0.01);
    EXPECT_NEAR(s.Welz, 133.387, 1e-3);
    EXPECT_NEAR(s.iz, 4.7956, 1e-4);
    // Flanges 200 x 10 x 310 and web 6 x 300^2/4 give 620 + 135 cm3.
    EXPECT_NEAR(s.Wply, 755.0, 0.01);
    EXPECT_NEAR(s.Wplz, 202.7, 0.01);
    EXPECT_NEAR(s.It, 15.089, 1e-3);
    // Only the flanges count: 1333.33 x 31^2/4 cm6. Using the full Iz, which includes 0.54 cm4
    // from the web, would give 320463 and miss the tolerance.
    EXPECT_NEAR(s.Iw, 320333.3, 0.5);
    EXPECT_TRUE(IsUsableSection(s));
    // Plates of zero size must end in a section that the usability check rejects.
    EXPECT_FALSE(IsUsableSection(UserSectionProperties({})));

    // Without root radii the perimeters are those of the plates: contour 4b + 2hw + 4tf - 2tw.
    const SectionPerimeters p = Perimeters(s, Exposure::FourSides);
    EXPECT_NEAR(p.contour, (4 * 200 + 2 * 300 + 4 * 10 - 2 * 6) / 1000.0, 1e-6);
    EXPECT_NEAR(p.box, (2 * 320 + 2 * 200) / 1000.0, 1e-6);
}
