// Yield strength by grade and thickness, the reduction factors at elevated temperature and the
// class of the cross-section.

#include "app/steel/calc/reduction_factors.h"
#include "app/steel/calc/section_class.h"
#include "app/steel/calc/yield_strength.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace fyrel::steel;

TEST(YieldStrength, BandsIncludeTheirUpperLimitAndTheNoteNamesTheDrop)
{
    struct Case {
        const char* grade;
        float thickness;
        float fy;
        bool known;
        // Empty while the nominal strength applies. Otherwise it names the lower edge of the band,
        // not the actual thickness.
        std::string note;
    };
    // Each band includes its upper limit: 16 mm keeps 235 and 16.5 mm drops to 225. The edges
    // differ by grade, so 100 mm of S 235 refers to 40 mm and 100 mm of S 355 M to 63 mm. Grade
    // names must match in spacing and case; an unknown one returns strength 0 and no note, so
    // callers have to look at knownGrade.
    const std::vector<Case> cases{
        {"S 235", 16, 235, true, ""},
        {"S 235", 16.5F, 225, true,
         "The thickness of the flange or web is greater than 16 mm, the yield strength is 225 "
         "N/mm\u00B2 not 235 N/mm\u00B2."},
        {"S 235", 100, 215, true,
         "The thickness of the flange or web is greater than 40 mm, the yield strength is 215 "
         "N/mm\u00B2 not 235 N/mm\u00B2."},
        {"S 235", 100.5F, 195, true,
         "The thickness of the flange or web is greater than 100 mm, the yield strength is 195 "
         "N/mm\u00B2 not 235 N/mm\u00B2."},
        {"S 275", 70, 245, true,
         "The thickness of the flange or web is greater than 63 mm, the yield strength is 245 "
         "N/mm\u00B2 not 275 N/mm\u00B2."},
        {"S 355", 80.5F, 315, true,
         "The thickness of the flange or web is greater than 80 mm, the yield strength is 315 "
         "N/mm\u00B2 not 355 N/mm\u00B2."},
        {"S 355 M", 100, 325, true,
         "The thickness of the flange or web is greater than 63 mm, the yield strength is 325 "
         "N/mm\u00B2 not 355 N/mm\u00B2."},
        {"S 355 M", 120, 320, true,
         "The thickness of the flange or web is greater than 100 mm, the yield strength is 320 "
         "N/mm\u00B2 not 355 N/mm\u00B2."},
        {"S 460 M", 40, 440, true,
         "The thickness of the flange or web is greater than 16 mm, the yield strength is 440 "
         "N/mm\u00B2 not 460 N/mm\u00B2."},
        {"VELMOR 460", 63, 460, true, ""},
        {"VELMOR 460", 63.5F, 450, true,
         "The thickness of the flange or web is greater than 63 mm, the yield strength is 450 "
         "N/mm\u00B2 not 460 N/mm\u00B2."},
        {"VELMOR 355", 150, 355, true, ""},
        {"S235", 10, 0, false, ""},
        {"s 235", 10, 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.grade) + " at " + std::to_string(c.thickness) + " mm");
        const YieldStrengthResult r = YieldStrength(c.grade, c.thickness);
        EXPECT_EQ(r.fy, c.fy);
        EXPECT_EQ(r.knownGrade, c.known);
        EXPECT_EQ(r.note, c.note);
    }
}

TEST(ReductionFactors, FollowTheCarbonSteelTableAndInterpolateBetweenItsRows)
{
    // EN 1993-1-2 Table 3.1, carbon steel: theta, ky, kE.
    struct Row {
        float theta;
        float ky;
        float kE;
    };
    // Values between rows are linear: 450 °C lies midway between 400 and 500, so ky = (1 + 0.78)/2
    // = 0.89 and kE = (0.7 + 0.6)/2 = 0.65. Below the first row both factors stay at 1, and above
    // the last they stay at 0 instead of being extrapolated to negative values.
    const std::vector<Row> table{
        {20, 1, 1},
        {100, 1, 1},
        {200, 1, 0.9F},
        {300, 1, 0.8F},
        {400, 1, 0.7F},
        {500, 0.78F, 0.6F},
        {600, 0.47F, 0.31F},
        {700, 0.23F, 0.13F},
        {800, 0.11F, 0.09F},
        {900, 0.06F, 0.0675F},
        {1000, 0.04F, 0.045F},
        {1100, 0.02F, 0.0225F},
        {1200, 0, 0},
        // Between the rows, and outside the table.
        {-10, 1, 1},
        {150, 1, 0.95F},
        {450, 0.89F, 0.65F},
        {1150, 0.01F, 0.01125F},
        {1201, 0, 0},
    };
    for (const Row& r : table) {
        SCOPED_TRACE(r.theta);
        // The tolerance leaves room for a few float roundings near 1 but not for a wrong digit in
        // the table, whose finest entries have four decimals.
        EXPECT_NEAR(ReductionYield(r.theta), r.ky, 1e-6);
        EXPECT_NEAR(ReductionElastic(r.theta), r.kE, 1e-6);
    }
}

TEST(SectionClass, WebAndFlangeLimitsDecideTheClass)
{
    // Sections reduced to what the class reads: d, tw, c, tf, A.
    struct Case {
        const char* why;
        float d, tw, c, tf, A, fy, n;
        // Expected classes of the same section under the three checks. Each is the worse of web
        // and flange, so a Class 3 flange overrides a better web.
        int compression, bending, combined;
    };
    // fy = 235: epsilon = 0.85; web limits 28.05/32.3/35.7 in compression, 61.2/70.55/105.4 in
    // bending; flange limits 7.65/8.5/11.9.
    const std::vector<Case> cases{
        {"web ratio exactly 33 epsilon is Class 1", 28.05F, 1, 5, 1, 100, 235, 0, 1, 1, 1},
        {"web Class 2 with flanges Class 3 is Class 3", 30, 1, 10, 1, 100, 235, 0, 3, 3, 3},
        {"slender web: Class 4 in compression, 3 in bending", 100, 1, 5, 1, 100, 235, 0, 4, 3, 3},
        {"slender flanges make every class 4", 20, 1, 12, 1, 100, 235, 0, 4, 4, 4},
        {"higher fy lowers the limits", 30, 1, 5, 1, 100, 355, 0, 4, 1, 1},
        // N = 50 kN on a 160 x 5 mm web: alpha = 0.640, Class 1 limit 396 eps/(13 alpha - 1) = 46.0.
        {"axial force: web 32 within the Class 1 limit", 160, 5, 5, 1, 50, 235, 50, 2, 1, 1},
        // N = 1000 kN on a 200 x 5 mm web, A = 50 cm2: psi = 0.787 > -1, Class 3 limit
        // 42 eps/(0.67 + 0.33 psi) = 38.4.
        {"large compression beyond the Class 3 limit", 200, 5, 5, 1, 50, 235, 1000, 4, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The remaining properties are left unset because the class depends on ratios and on the
        // axial stress, not on moduli or inertias.
        SectionProperties s;
        s.d = c.d;
        s.tw = c.tw;
        s.c = c.c;
        s.tf = c.tf;
        s.A = c.A;
        EXPECT_EQ(SectionClassCompression(s, c.fy), c.compression);
        EXPECT_EQ(SectionClassBending(s, c.fy), c.bending);
        // Here the axial force comes first, before the section; it is in kN, while the plate
        // dimensions are in mm and the area in cm2.
        EXPECT_EQ(SectionClassCombined(c.n, s, c.fy), c.combined);
    }
}

TEST(SectionClass, WithoutAxialForceCombinedEqualsBending)
{
    SectionProperties s;
    s.tw = 1;
    // Flange ratio 5 is below the Class 1 limit of 7.65, so the web alone decides each result.
    s.c = 5;
    s.tf = 1;
    s.A = 100;
    // With tw = 1 the depth is the web ratio, and the values lie on both sides of the bending
    // limits 61.2, 70.55 and 105.4. The depth 70.5 is the sharpest: 456 eps/(13 alpha - 1) gives
    // 70.47 at alpha = 0.5, so zero axial force must not fall into the branch meant for alpha
    // above 0.5, or the combined class would be 3 where bending gives 2.
    for (const float d : {50.0F, 61.2F, 61.3F, 70.5F, 70.6F, 105.0F, 106.0F}) {
        SCOPED_TRACE(d);
        s.d = d;
        EXPECT_EQ(SectionClassCombined(0, s, 235), SectionClassBending(s, 235));
    }
}
