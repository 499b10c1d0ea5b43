// Critical temperature of the four analyses, the resistances they search with, and the fire
// resistance time from the steel temperature history.

#include "app/steel/calc/critical_temperature.h"
#include "app/steel/calc/fire_resistance_time.h"
#include "app/steel/calc/reduction_factors.h"
#include "app/steel/calc/steel_constants.h"
#include "section_published.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace fyrel::steel;

namespace {

// Appended to the message of each load that already fails at 20 °C. It starts with its own line
// break, and several tests compare whole messages, so the wording, punctuation and \r\n must match
// the checker character for character.
const std::string kSelectAnother = "\r\nSelect another profile, take another yield strength or decrease the load.";

// The same with a web too slender for any class but 4 in compression and bending.
SectionProperties SlenderWeb()
{
    // Only the web thickness changes. Area, moduli and radii keep their rolled values, so the
    // class is the one thing this section is meant to test; its resistances would not fit its
    // dimensions.
    SectionProperties s = PublishedIpe300();
    s.tw = 1.5F; // d/tw = 166
    return s;
}

// A complete input except for the actions: forces, moments and diagrams stay at zero, and each
// test sets those it needs. The flange is 10.7 mm thick, so S 235 keeps its full 235 N/mm2 and the
// direct calls with fy = 235 use the same strength as the search. Buckling lengths are in cm, like
// the radii they are divided by.
MemberCheckInput Input(Analysis analysis)
{
    MemberCheckInput in;
    in.analysis = analysis;
    in.section = PublishedIpe300();
    in.grade = "S 235";
    in.bucklingLengthY = 300;
    in.bucklingLengthZ = 300;
    in.staticSystem = 0;
    return in;
}

// The step before theta in the search's sequence 20, 20.1, ... (within the last float bit).
float StepBefore(float theta)
{
    // Tests use this to pin a result to the first failing step: the found temperature must no
    // longer carry the load, while the step before it still must.
    return Single(static_cast<double>(theta) - 0.1);
}

} // namespace

TEST(CriticalTemperature, FromTheDegreeOfUtilisation)
{
    struct Case {
        float mu0;
        float theta;
    };
    // The expected values agree with 39.19 ln(1/(0.9674 mu0^3.833) - 1) + 482. For mu0 = 0.5 the
    // logarithm is 2.620, which gives 102.67 + 482 = 584.67 °C.
    const std::vector<Case> cases{{0.5F, 584.67F}, {1.0F, 349.13F}, {0.3F, 663.78F}};
    for (const Case& c : cases) {
        EXPECT_NEAR(CriticalTemperatureFromUtilisation(c.mu0), c.theta, 0.01) << c.mu0;
    }
}

TEST(CriticalTemperature, Tension)
{
    // A = 50 cm2 at fy = 235: N20 = 1175 kN, exactly.
    struct Case {
        const char* why;
        float n, gamma;
        CheckOutcome outcome;
        // Also carries the marker values: -1 when the load fails at 20 °C and 0 when the input is
        // refused.
        float theta;
        std::string message;
    };
    // The utilisation is force times partial factor over N20, so 587.5/1175 and 534.0909 x
    // 1.1/1175 both give 0.5 and the same temperature. For 0.001 kN the logarithmic formula would
    // give about 2583 °C, which is why the result needs the cap at 1200.
    const std::vector<Case> cases{
        {"no force: 1200", 0, 1, CheckOutcome::Found, 1200, ""},
        {"half the resistance", 587.5F, 1, CheckOutcome::Found, 584.67F, ""},
        {"the full resistance: mu0 = 1", 1175, 1, CheckOutcome::Found, 349.13F, ""},
        {"a tiny force is cut to 1200", 0.001F, 1, CheckOutcome::Found, 1200, ""},
        {"above the resistance at 20 °C", 1200, 1, CheckOutcome::FailsAt20, -1,
         "The axial load: 1200kN is higher than the critical load at 20\u00B0C: 1175 kN." + kSelectAnother},
        // The resistance at 20 °C is divided by the partial factor, as the utilisation is:
        // 1175 / 1.1 = 1068.182 kN.
        {"above the resistance with its partial factor", 1100, 1.1F, CheckOutcome::FailsAt20, -1,
         "The axial load: 1100kN is higher than the critical load at 20\u00B0C: 1068.182 kN." + kSelectAnother},
        {"half the resistance with its partial factor", 534.0909F, 1.1F, CheckOutcome::Found, 584.67F, ""},
        {"a negative force is refused", -5, 1, CheckOutcome::Refused, 0,
         "The design tensile force must not be negative."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        MemberCheckInput in = Input(Analysis::Tension);
        // The published 53.8 cm2 would give 1264.3 kN. The rounder area keeps the resistance
        // printed in the messages free of decimals wherever the partial factor is 1.
        in.section.A = 50;
        in.axialForce = c.n;
        in.gammaMfi = c.gamma;
        const CriticalTemperatureResult r = CriticalTemperature(in);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_NEAR(r.temperature, c.theta, 0.01);
        EXPECT_EQ(r.message, c.message);
        // Tension reports no section class for any outcome, so a caller must check the optional
        // before reading it.
        EXPECT_FALSE(r.steelClass.has_value());
    }
}

TEST(CriticalTemperature, InputsWithoutASoundResultAreRefused)
{
    struct Case {
        const char* why;
        MemberCheckInput input;
        std::string message;
    };
    MemberCheckInput noSection = Input(Analysis::Bending);
    noSection.section = {};
    // The moment is set so that the missing section is the only fault; with zero moment the input
    // could also be refused as the noMoment case is.
    noSection.bendingMoment = 10;
    MemberCheckInput noGrade = Input(Analysis::Compression);
    // The grade is matched with its space, so "S235" is unknown although "S 235" is in the list.
    noGrade.grade = "S235";
    noGrade.axialForce = 10;
    MemberCheckInput noForce = Input(Analysis::Compression);
    MemberCheckInput noMoment = Input(Analysis::Bending);
    // The axial force and the moment about y stay at zero, which this analysis accepts. Only a
    // moment whose diagram yields no uniform moment factor is refused.
    MemberCheckInput noDiagram = Input(Analysis::BendingAndCompression);
    noDiagram.momentZ = 5; // the z diagram is still all zero: end moments both 0
    const std::vector<Case> cases{
        {"a profile that was not found", noSection,
         "The cross-section has no section properties: choose a profile from the catalogue."},
        {"a grade outside the list", noGrade, "The steel grade \"S235\" is not known: choose a grade from the list."},
        {"compression without force", noForce, "The design axial load must not be 0 kN."},
        {"bending without moment", noMoment, "The design bending moment must not be 0 kNm."},
        {"a moment about z without its diagram", noDiagram,
         "The bending-moment diagram about the axis z - z needs an end moment that is not 0."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const CriticalTemperatureResult r = CriticalTemperature(c.input);
        EXPECT_EQ(r.outcome, CheckOutcome::Refused);
        // A refusal returns 0, distinct from the -1 of a load that fails at 20 °C and the -20 of a
        // Class 4 section.
        EXPECT_EQ(r.temperature, 0);
        EXPECT_EQ(r.message, c.message);
    }
}

TEST(CriticalTemperature, CompressionBuckling)
{
    // By hand: lambda = 300/3.35 = 89.55, lambda1 = 93.91, bar = 0.9536, phi = 1.2646,
    // chi = 0.4773: Nb = 0.4773 x 53.8 x 235 / 10 = 603.46 kN at 20 °C.
    const float r20 = BucklingResistance(20, PublishedIpe300(), 300 / 3.35F, 235, 1).value;
    EXPECT_NEAR(r20, 603.46, 0.05);
    // Both ky and kE are 0 here, so a slenderness scaled by sqrt(ky/kE) would be undefined; the
    // result must be exactly 0, not NaN.
    EXPECT_EQ(BucklingResistance(1200, PublishedIpe300(), 89.55F, 235, 1).value, 0);
    // A negative resistance marks Class 4 and is not a load, so a caller has to test for it before
    // comparing it with the force.
    EXPECT_EQ(BucklingResistance(20, SlenderWeb(), 89.55F, 235, 1).value, -1);

    MemberCheckInput in = Input(Analysis::Compression);
    in.axialForce = 300;
    std::vector<int> progress;
    const CriticalTemperatureResult found = CriticalTemperature(in, [&](int percent) { progress.push_back(percent); });
    // A fatal check, because the lines below evaluate the resistance at the returned temperature,
    // and a marker value such as -1 would make them meaningless.
    ASSERT_EQ(found.outcome, CheckOutcome::Found);
    EXPECT_LT(BucklingResistance(found.temperature, PublishedIpe300(), 89.55F, 235, 1).value / 300, 1);
    EXPECT_GE(BucklingResistance(StepBefore(found.temperature), PublishedIpe300(), 89.55F, 235, 1).value / 300, 1);
    // At 400 °C kE = 0.7 raises the relative slenderness to 1.140 and lowers chi to 0.396, which
    // leaves about 500 kN, still above the 300 kN applied.
    EXPECT_GT(found.temperature, 400); // ky = 1 up to 400 °C, but kE already falls
    // At 700 °C ky = 0.23 leaves 0.23 x 1264.3 = 290.8 kN even without buckling, so 300 kN must
    // fail earlier.
    EXPECT_LT(found.temperature, 700);
    EXPECT_FALSE(found.steelClass.has_value());
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), 2); // 20 x 100 / 1200 = 1.67
    // Equal neighbours are allowed, since many steps of 0.1 °C fall on the same whole percent; the
    // progress must just not go back.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));

    in.axialForce = 700;
    const CriticalTemperatureResult fails = CriticalTemperature(in);
    EXPECT_EQ(fails.outcome, CheckOutcome::FailsAt20);
    EXPECT_EQ(fails.temperature, -1);
    // rfind with position 0 can match only at the start of the string, so this is a prefix test.
    // The prefix stops after 603.4 because the later digits depend on float rounding.
    EXPECT_EQ(fails.message.rfind("The axial load is higher than the critical load at 20\u00B0C: 603.4", 0), 0u)
        << fails.message;
    EXPECT_TRUE(fails.message.ends_with(" kN." + kSelectAnother)) << fails.message;
}

TEST(CriticalTemperature, BendingResistanceByStaticSystem)
{
    // W fy / gamma / kappa1 = 400 x 275 / 1.1 / 1000 = 100 kNm for both the support and the span.
    MemberCheckInput in = Input(Analysis::Bending);
    in.grade = "S 275";
    // Only the plastic modulus is replaced, as the section is Class 1 and its resistance rests on
    // Wply. The product 400 x 275 / 1000 = 110 kNm is then divided by kappa1 = 1.1.
    in.section.Wply = 400;
    in.kappa1 = 1.1F;
    struct Case {
        const char* why;
        // These numbers start at 0 for the simple beam, while ComputeDesignMoment counts the same
        // systems from 1: the end span with a mid-span load is 4 here and 5 there.
        int system;
        float moment;
    };
    // Continuous spans add the support and span resistances as a plastic mechanism does. With both
    // at 100 kNm, the distributed end span gives 100 (3 + 2 sqrt 2)/4 = 145.71 kNm, more than half
    // the support moment plus the span moment, because the span hinge does not form at mid-span.
    const std::vector<Case> cases{
        {"simple beam", 0, 100},
        {"cantilever", 3, 100},
        {"end span, mid-span load: Msup/2 + Mspan", 4, 150},
        // 50 + 25 + sqrt(300^2 - 100^2)/4.
        {"end span, distributed load", 5, 145.7107F},
        {"intermediate span: Msup + Mspan", 6, 200},
        {"intermediate span, distributed load", 7, 200},
        {"no system", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        in.staticSystem = c.system;
        const Resistance r = BendingResistance(20, in, 275);
        EXPECT_NEAR(r.value, c.moment, 0.001);
        // The web ratio 248.6/7.1 = 35.0 is below the Class 1 bending limit of 56.6 at fy = 275.
        // The class is reported even when no static system is chosen and the moment is 0.
        EXPECT_EQ(r.sectionClass, 1);
    }

    // kappa2 acts on the support moment only: Msup = 100/0.85.
    in.kappa2 = 0.85F;
    in.staticSystem = 6;
    EXPECT_NEAR(BendingResistance(20, in, 275).value, 100 / 0.85 + 100, 0.001);
    in.staticSystem = 0;
    // A system with a single resisting moment takes kappa2 on the whole of it, so the simple beam
    // rises to 117.65 kNm as well.
    EXPECT_NEAR(BendingResistance(20, in, 275).value, 100 / 0.85, 0.001);
    // Above 400 °C the strength falls with ky; above 1199.99 °C nothing is left.
    EXPECT_NEAR(BendingResistance(600, in, 275).value, 0.47 * 100 / 0.85, 0.001);
    EXPECT_EQ(BendingResistance(1200, in, 275).value, 0);
}

TEST(CriticalTemperature, BendingResistanceByClass)
{
    MemberCheckInput in = Input(Analysis::Bending);
    // fy = 235: Class 2 by a web ratio of 65 (61.2 < 65 <= 70.55), Class 3 by 80.
    struct Case {
        float d;
        int sectionClass;
        // Classes 1 and 2 use Wply, Class 3 uses Wely and Class 4 returns the marker -1. The
        // expected values contain no further factor because the partial and adaptation factors are
        // left at 1.
        float moment;
    };
    const std::vector<Case> cases{
        {65 * 7.1F, 2, 628.4F * 235 / 1000},
        {80 * 7.1F, 3, 557.1F * 235 / 1000},
        {110 * 7.1F, 4, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sectionClass);
        // Only the web depth changes while both moduli stay as published, so the moment reveals
        // which modulus the class selected.
        in.section.d = c.d;
        const Resistance r = BendingResistance(20, in, 235);
        EXPECT_EQ(r.sectionClass, c.sectionClass);
        EXPECT_NEAR(r.value, c.moment, 0.001);
    }
}

TEST(CriticalTemperature, BendingSearch)
{
    MemberCheckInput in = Input(Analysis::Bending);
    const float r20 = BendingResistance(20, in, 235).value; // 147.674 kNm

    // A moment equal to the resistance at 20 °C does not fail there: the search goes on to the
    // first step where ky falls below 1, just above 400 °C.
    in.bendingMoment = r20;
    const CriticalTemperatureResult atLimit = CriticalTemperature(in);
    EXPECT_EQ(atLimit.outcome, CheckOutcome::Found);
    EXPECT_GT(atLimit.temperature, 400);
    // At 400.1 °C ky is 0.99978, which leaves 147.64 kNm against 147.674 applied, so the first
    // step past 400 already fails.
    EXPECT_LT(atLimit.temperature, 400.2);
    EXPECT_EQ(atLimit.steelClass, 1);

    in.bendingMoment = 100;
    const CriticalTemperatureResult found = CriticalTemperature(in);
    ASSERT_EQ(found.outcome, CheckOutcome::Found);
    EXPECT_LT(BendingResistance(found.temperature, in, 235).value / 100, 1);
    EXPECT_GE(BendingResistance(StepBefore(found.temperature), in, 235).value / 100, 1);
    // ky = 100/147.674 = 0.677 lies between 500 °C (0.78) and 600 °C (0.47): 533.2 °C.
    EXPECT_NEAR(found.temperature, 533.2, 0.15);

    in.bendingMoment = 150;
    const CriticalTemperatureResult fails = CriticalTemperature(in);
    EXPECT_EQ(fails.outcome, CheckOutcome::FailsAt20);
    EXPECT_EQ(fails.temperature, -1);
    EXPECT_EQ(fails.message, "The bending moment is higher than the critical load at 20\u00B0C: "
                             "147.674 kNm."
                                 + kSelectAnother);
    // The class is known from the check at 20 °C, so it is reported although no critical
    // temperature exists.
    EXPECT_EQ(fails.steelClass, 1);
}

TEST(CriticalTemperature, InteractionOfCompressionAndBending)
{
    // N = 200 kN, My = 50 kNm with equal end moments (beta = 1.1), Mz = 5 kNm under a distributed
    // load (beta = 1.3), Lcr = 3 m about both axes, Class 1. By hand: chi_y = 0.8500,
    // chi_z = 0.4773, mu_y = -0.2367, mu_z = (2 x 1.3 - 5) x 0.9536 + 0.44 x 1.3 + 0.29 = -1.4266,
    // ky = 1.0441, kz = 1.4728: 0.3314 + 0.3535 + 0.2503 = 0.9352 at 20 °C (0.9679 if mu_z ended
    // in -0.29).
    MemberCheckInput in = Input(Analysis::BendingAndCompression);
    in.axialForce = 200;
    in.momentY = 50;
    in.momentZ = 5;
    // The y diagram consists of end moments alone. The z diagram is a lateral load alone, whose
    // factor depends on the type of load and not on the size of the moment.
    in.diagramY = {0, 0, 50, 50, 0};
    in.diagramZ = {0, 1, 0, 0, 5};
    // The value here is a utilisation and not a resistance, although the return type is the same.
    // It grows with temperature, so the comparisons below run the other way round: failure is
    // above 1.
    const Resistance r20 = InteractionRatio(20, in, 235);
    // The three terms are 200/603.46, 1.0441 x 50/147.674 and 1.4728 x 5/29.42, the last divisor
    // being Wplz fy in kNm.
    EXPECT_NEAR(r20.value, 0.9352, 0.0005);
    EXPECT_EQ(r20.sectionClass, 1);
    // At 1200 °C the resistances the ratio divides by are 0. The 0 returned there must not be read
    // as an unloaded member.
    EXPECT_EQ(InteractionRatio(1200, in, 235).value, 0);

    const CriticalTemperatureResult found = CriticalTemperature(in);
    ASSERT_EQ(found.outcome, CheckOutcome::Found);
    EXPECT_GT(InteractionRatio(found.temperature, in, 235).value, 1);
    // A ratio of exactly 1 still counts as carrying the load, as a moment equal to the resistance
    // does in the bending search.
    EXPECT_LE(InteractionRatio(StepBefore(found.temperature), in, 235).value, 1);
    EXPECT_EQ(found.steelClass, 1);

    in.axialForce = 600;
    const CriticalTemperatureResult fails = CriticalTemperature(in);
    EXPECT_EQ(fails.outcome, CheckOutcome::FailsAt20);
    EXPECT_EQ(fails.temperature, -1);
    // At 600 kN the web is no longer Class 1 or 2, so the elastic moduli apply: 0.994 + 0.432 +
    // 0.639 = 2.07. With the plastic moduli the sum would be only 1.79, so the leading 2 also
    // shows that the class follows the axial force.
    EXPECT_EQ(fails.message.rfind("The design buckling loads are higher than the critical load at "
                                  "20\u00B0C by:2.",
                                  0),
              0u)
        << fails.message;
    EXPECT_TRUE(fails.message.ends_with(" times." + kSelectAnother)) << fails.message;
}

TEST(CriticalTemperature, Class4SectionEndsTheSearchAt20)
{
    struct Case {
        Analysis analysis;
        std::optional<int> steelClass; // bending and combined report the class they found
    };
    const std::vector<Case> cases{
        {Analysis::Compression, std::nullopt},
        {Analysis::Bending, 4},
        {Analysis::BendingAndCompression, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.analysis));
        MemberCheckInput in = Input(c.analysis);
        in.section = SlenderWeb();
        in.axialForce = 200;
        // The combined analysis reads momentY and momentZ instead, so it runs here with the axial
        // force alone.
        in.bendingMoment = 50;
        const CriticalTemperatureResult r = CriticalTemperature(in);
        EXPECT_EQ(r.outcome, CheckOutcome::Class4);
        // Class 4 has its own marker because the profile and not the load ends the check; the
        // message therefore goes without the advice in kSelectAnother.
        EXPECT_EQ(r.temperature, -20);
        EXPECT_EQ(r.message, "Profile is Class 4 at 20 \u00B0C");
        EXPECT_EQ(r.steelClass, c.steelClass);
    }
}

TEST(CriticalTemperature, CombinedWithoutActionsRunsToTheTop)
{
    // The diagrams are still all zero: no moment needs them.
    MemberCheckInput in = Input(Analysis::BendingAndCompression);
    std::vector<int> progress;
    const CriticalTemperatureResult r = CriticalTemperature(in, [&](int percent) { progress.push_back(percent); });
    EXPECT_EQ(r.outcome, CheckOutcome::Found);
    // With no actions the ratio never passes 1, so the search ends on the first step beyond the
    // highest temperature and still reports Found. A result slightly above the limit is therefore
    // normal.
    EXPECT_GT(r.temperature, kHighestTemperature);
    EXPECT_LT(r.temperature, 1200.1);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 100);
}

TEST(FireResistanceTime, InterpolatesWhereTheSteelPassesTheCriticalTemperature)
{
    struct Case {
        const char* why;
        std::vector<SteelCurvePoint> history;
        float critical;
        float time;
        // Set when the steel never passes the critical temperature; the time is then that of the
        // last row, or 0 without rows.
        bool lowerBound;
        std::string message;
    };
    // The crossing is found linearly: 510 lies halfway between 500 and 520, so 1200 + 60 x 10/20 =
    // 1230 s. A first row that is already hotter is joined to 0 s and 0 °C, not 20 °C: 60 x
    // 300/600 = 30 s. When the steel peaks at 600 s, the time is still the last row's 1200 s.
    // Minutes below 1 are printed without a leading zero.
    const std::vector<Case> cases{
        {"between two rows",
         {{0, 20}, {1200, 500}, {1260, 520}, {1320, 540}},
         510,
         1230,
         false,
         "Fire Resistance: 1230 sec = 20.5 min."},
        {"the first row already hotter: from 0 s and 0 °C",
         {{60, 600}, {120, 700}},
         300,
         30,
         false,
         "Fire Resistance: 30 sec = .5 min."},
        {"a row equal to the critical temperature is not past it",
         {{0, 20}, {60, 300}, {120, 400}},
         300,
         60,
         false,
         "Fire Resistance: 60 sec = 1.0 min."},
        {"the steel peaks below it",
         {{0, 20}, {600, 300.5F}, {1200, 250}},
         400,
         1200,
         true,
         "Fire Resistance at least: 1200 sec = 20.0 min.\r\n\r\nThe critical temperature: 400.0 "
         "is higher than the steel maximum temperature: 300.5."},
        {"no rows",
         {},
         400,
         0,
         true,
         "Fire Resistance at least: 0 sec = .0 min.\r\n\r\nThe critical temperature: 400.0 is "
         "higher than the steel maximum temperature: 0."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const FireResistanceResult r = FireResistanceTime(c.history, c.critical);
        EXPECT_FLOAT_EQ(r.time, c.time);
        EXPECT_EQ(r.lowerBound, c.lowerBound);
        // The sign carries the lower bound in a single number: negative means "at least this
        // long". Without rows the expected value is -0, which compares equal to 0.
        EXPECT_FLOAT_EQ(r.steelFireResistance, c.lowerBound ? -c.time : c.time);
        EXPECT_EQ(r.message, c.message);
    }
}
