// The two steel steps from the open analysis to their files, messages and result texts.

#include "app/steel/calc/steel_step.h"
#include "platform/services/locale_access.h"
#include "heating_test_support.h"
#include "step_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace fyrel;
using namespace fyrel::steel;
using document::ProjectData;

namespace {

// The first line of a failed heating step's message; the reason follows it directly, so the tests
// append the text they expect.
const std::string kStepError = "There was an error computing the Steel Temperature.\r\n";

// Searching backwards from position 0 can match at the very start only, so the rest of the text is
// not scanned. An empty `start` matches every text.
bool StartsWith(const std::string& text, const std::string& start)
{
    return text.rfind(start, 0) == 0;
}

// The project and the files of its steps share the scratch folder, so a test can lay out zone
// results, run a step and look for what it wrote.
class SteelStep : public test::ScratchFolder {
protected:
    QString Folder() const { return QString::fromStdString(folder_.string()); }
    ProjectData Project(HeatingOption heating) const { return test::StepProject(Folder(), heating); }
    bool Exists(const char* name) const { return std::filesystem::exists(Path(name)); }
    // Leaves a file that is no temperature table. It serves only to show whether a step removes
    // what an earlier run left behind.
    void Stale(const char* name) const { std::ofstream(Path(name)) << "from earlier data\r\n"; }
};

} // namespace

// Runs the heating step once per heating option and checks that its flags agree with the files on
// disk. The hot zone alone writes no gas temperature file, and the nominal curves must work with
// no zone results at all.
TEST_F(SteelStep, WritesTheGasAndSteelTemperaturesOfEveryHeating)
{
    struct Case {
        const char* name;
        HeatingOption heating;
        const char* zoneResults; // nullptr: no ".pri" beside the project
        bool gasFile;
    };
    const std::vector<Case> cases{
        {"hot zone of two zones: no gas temperature file", HeatingOption::HotZone, "two_zone.pri", false},
        {"localised fire", HeatingOption::LocalisedFire, "two_zone.pri", true},
        {"maximum of both in one zone", HeatingOption::MaximumOfBoth, "one_zone.pri", true},
        {"ISO 834 needs no zone run", HeatingOption::Iso834, nullptr, true},
        {"ASTM E119 needs no zone run", HeatingOption::AstmE119, nullptr, true},
        {"hydrocarbon curve needs no zone run", HeatingOption::Hydrocarbon, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptying the folder keeps the files of one case from passing for the output of the next,
        // and keeps earlier zone results away from the nominal curves.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directory(folder_);
        if (c.zoneResults != nullptr)
            test::CopyZoneResults(Folder(), c.zoneResults);
        const SteelTemperatureStepOutcome out = ComputeSteelTemperature(Project(c.heating), test::ShippedCatalogue());
        ASSERT_TRUE(out.ok) << out.message;
        EXPECT_EQ(out.message, "");
        EXPECT_TRUE(out.steelFileWritten);
        EXPECT_EQ(out.gasFileWritten, c.gasFile);
        // Checked against the disk as well as the flag, in both directions: a file written without
        // being reported would fail here too.
        EXPECT_EQ(Exists("house.nat"), c.gasFile);
        ASSERT_TRUE(Exists("house.stt"));
        // The same first line is expected for all six heatings, the nominal curves included.
        EXPECT_TRUE(
            StartsWith(test::Bytes(Path("house.stt")), " Unprotected section submitted to a natural fire.\r\n"));
    }
}

// Files of an earlier run are laid out first, then the step is made to fail at different stages.
// Whatever the stage, neither temperature file may remain, as it would no longer belong to the
// current data.
TEST_F(SteelStep, AFailedStepLeavesNoTemperaturesOfEarlierData)
{
    struct Case {
        const char* name;
        HeatingOption heating;
        const char* zoneResults;
        std::function<void(ProjectData&)> change;
        // Empty where the wording after the first line is left open; the comparison then covers
        // the first line alone.
        std::string reason; // what the message says after its first line
    };
    const std::vector<Case> cases{
        {"hot zone without zone results", HeatingOption::HotZone, nullptr, [](ProjectData&) {},
         "The zone result file "},
        {"localised fire whose flux no temperature balances", HeatingOption::LocalisedFire, "two_zone.pri",
         [](ProjectData& p) {
             // A convection coefficient of 1 together with an emissivity of 0 leaves the surface
             // hardly any way to give off heat, so no temperature balances the flux of the fire.
             p.heating.txtHeating[1] = QStringLiteral("1");
             p.heating.txtHeating[2] = QStringLiteral("0");
         },
         ""},
        {"a nominal curve written, then a heating of too many steps", HeatingOption::Iso834, nullptr,
         [](ProjectData& p) {
             // Staying within 32767 steps over 1000000 s would take steps of more than 30 s. The
             // gas curve is already written when the limit is met, so the step has to remove a
             // file of its own run.
             p.parameters.txtParameters[document::parameter::kEndOfCalculation] = QStringLiteral("1000000");
         },
         "The steel heating takes more than 32767 time steps"},
        {"a refused input", HeatingOption::Iso834, nullptr,
         [](ProjectData& p) { p.parameters.txtParameters[document::parameter::kPrintingStep] = QStringLiteral("a"); },
         "The printing time step of the parameters page is not a number: \"a\"."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directory(folder_);
        if (c.zoneResults != nullptr)
            test::CopyZoneResults(Folder(), c.zoneResults);
        // Without this file, its absence after the failure would prove nothing about removal.
        Stale("house.stt");
        // The hot zone heats from the zone results; a gas temperature file is no part of it.
        const bool gasCurve = c.heating != HeatingOption::HotZone;
        if (gasCurve)
            Stale("house.nat");
        ProjectData p = Project(c.heating);
        c.change(p);
        const SteelTemperatureStepOutcome out = ComputeSteelTemperature(p, test::ShippedCatalogue());
        EXPECT_FALSE(out.ok);
        EXPECT_FALSE(out.steelFileWritten);
        EXPECT_FALSE(out.gasFileWritten);
        // Covers the start of the message only, since some reasons go on with a path or further
        // details.
        EXPECT_TRUE(StartsWith(out.message, kStepError + c.reason)) << out.message;
        EXPECT_FALSE(Exists("house.stt"));
        // For the hot zone no such file was laid out, so here the check means that none was
        // created.
        EXPECT_FALSE(Exists("house.nat"));
        if (!gasCurve) {
            // The zone results are the hot zone's missing input, and the message has to tell the
            // user which file that is.
            EXPECT_NE(out.message.find("house.pri"), std::string::npos) << out.message;
        }
    }
}

// The step reports whole percentages through a callback. They must begin at 0, end at 100 and rise
// strictly, so the same percentage is not reported twice.
TEST_F(SteelStep, ProgressRisesToTheEndOfCalculationInPercent)
{
    test::CopyZoneResults(Folder(), "two_zone.pri");
    std::vector<int> shown;
    const SteelTemperatureStepOutcome out = ComputeSteelTemperature(
        Project(HeatingOption::HotZone), test::ShippedCatalogue(), [&](int percent) { shown.push_back(percent); });
    ASSERT_TRUE(out.ok) << out.message;
    // front() and back() need at least one report.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 0);
    EXPECT_EQ(shown.back(), 100);
    for (std::size_t i = 1; i < shown.size(); ++i)
        EXPECT_GT(shown[i], shown[i - 1]) << "report " << i;
}

// Heats once, then checks one member per case against the same steel temperatures. The outcomes
// are of three kinds: a result window, a message in place of the window when the member fails at
// 20 °C, and a refused input that is not checked at all.
TEST_F(SteelStep, FireResistanceOfASampleMemberByAnalysis)
{
    // Texts with the point as separator; the comma is the next test's.
    const platform::FixedLocale point = platform::FixedLocale::WithDecimal(QStringLiteral("."));
    // Declared after the locale it is built from, so it is destroyed before it at the end of the
    // test.
    const platform::ScopedLocale scoped(point);
    // The check reads the steel temperature file, so the heating has to come first. It lasts 3600
    // s, which is the lower bound that the lightly loaded member reports.
    ASSERT_TRUE(test::HeatByStandardFire(Folder()));

    struct Case {
        const char* name;
        std::function<void(ProjectData&)> change;
        // False for refused input only. A member that fails at 20 °C has still been checked.
        bool checked;
        // Two cases expect negative marks instead of a temperature: -20 for a Class 4 section and
        // -1 for a load above the resistance at 20 °C.
        float critical;           // °C; NaN: a critical temperature between 20 and 1200 °C
        std::string message;      // the start of the message shown, or of the window's message
        // Null also means that `message` is compared in full with the step's own message, not as
        // the start of the window's.
        const char* sectionClass; // nullptr: no window
        // The class in the stored results, which may differ from the window's text: compression
        // shows Class 3 there while this value stays 0.
        int steelClass;
    };
    // Not a number can stand for "any value in the range" because no real expected temperature can
    // equal it.
    const float found = std::numeric_limits<float>::quiet_NaN();
    // The 1264.535 kN in the overloaded case is the area of 53.81 cm2 times 23.5 kN/cm2, far below
    // the 5000 kN applied. The Class 3 case follows from the web: 248.6 / 7.1 = 35.0.
    const std::vector<Case> cases{
        {"tension at half the resistance: mu0 0.5", test::TensionAtHalfItsResistance, true, 584.67F,
         "Fire Resistance: ", "not relevant", 0},
        {"tension far below the resistance: a lower bound",
         [](ProjectData& p) { p.element.txtNfid = QStringLiteral("1"); }, true, 1200,
         "Fire Resistance at least: 3600 sec = 60.0 min.\r\n\r\nThe critical temperature: 1200.0 is higher than "
         "the steel maximum temperature: ",
         "not relevant", 0},
        {"compression: d/tw = 35.0 is Class 3", test::CompressionOver300Centimetres, true, found,
         "Fire Resistance: ", "Class 3", 0},
        {"bending of a Class 1 section", test::BendingOf80KilonewtonMetres, true, found, "Fire Resistance: ", "Class 1",
         1},
        {"bending and axial compression", test::BendingAndCompression, true, found, "Fire Resistance: ", "Class 1", 1},
        {"compression of an IPE 600 of S 460 M: Class 4", test::Class4InCompression, true, -20,
         "Profile is Class 4 at 20 \u00B0C", nullptr, 0},
        {"tension beyond the resistance at 20 °C", [](ProjectData& p) { p.element.txtNfid = QStringLiteral("5000"); },
         true, -1,
         "The axial load: 5000kN is higher than the critical load at 20\u00B0C: 1264.535 kN.\r\nSelect another "
         "profile, take another yield strength or decrease the load.",
         nullptr, 0},
        {"compression without a force is refused",
         [](ProjectData& p) {
             p.element.cboAnalysis = 1;
             // The buckling lengths below are valid, so the force of 0 is what gets refused.
             p.element.txtNfid = QStringLiteral("0");
             p.element.txtBLength = {QStringLiteral("300"), QStringLiteral("300")};
         },
         false, 0,
         "The design axial force Nfi,d of the element page is out of range: \"0\"; it must be greater than 0 and at "
         "most 1000000 kN.",
         nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectData p = Project(HeatingOption::Iso834);
        c.change(p);
        const FireResistanceStepOutcome out = ComputeFireResistance(p, test::ShippedCatalogue());
        EXPECT_EQ(out.checked, c.checked);
        const float critical = out.results.SteelCriticalTemperature;
        // The marker has to be tested with isnan, as a comparison with it is false and EXPECT_NEAR
        // against it would fail.
        if (std::isnan(c.critical)) {
            EXPECT_GT(critical, 20.0F);
            EXPECT_LT(critical, 1200.0F);
        } else {
            EXPECT_NEAR(critical, c.critical, 0.01F);
        }
        EXPECT_EQ(out.results.SteelClass, c.steelClass);
        if (c.sectionClass == nullptr) {
            EXPECT_FALSE(out.window.has_value());
            EXPECT_EQ(out.message, c.message);
            // Without a window there is no resistance to store, whether the member failed at 20 °C
            // or its input was refused.
            EXPECT_EQ(out.results.SteelFireResistance, 0);
            // Everything below reads the window, which is empty in these cases.
            continue;
        }
        ASSERT_TRUE(out.window.has_value());
        // A result is shown in the window, so the step's own message must be empty; the two are
        // not used together.
        EXPECT_EQ(out.message, "");
        EXPECT_TRUE(StartsWith(out.window->message, c.message)) << out.window->message;
        EXPECT_EQ(out.window->analysis, AnalysisName(static_cast<Analysis>(p.element.cboAnalysis)));
        EXPECT_EQ(out.window->sectionClass, c.sectionClass);
        // Holds for every case that reaches this line: the one case with an IPE 600 ends without a
        // window.
        EXPECT_EQ(out.window->profile, "IPE 300");
        // Unprotected, four sides, ISO 834: Am/V of the contour with ksh = 0.9 box / contour.
        EXPECT_EQ(out.window->sectionFactor, "215.58");
        // With the box of 0.9 m and the contour of 1.160048 m this is 0.9 * 0.9 / 1.160048 =
        // 0.698; the factor above is 1.160048 / 0.005381 = 215.58 1/m.
        EXPECT_EQ(out.window->shadowFactor, "0.698");
        const float resistance = out.results.SteelFireResistance;
        EXPECT_GT(std::fabs(resistance), 0.0F);
        // The sign carries the meaning: a negative resistance is a lower bound, because the steel
        // did not reach its critical temperature. It must agree with the wording shown, and the
        // line above rules out 0, which has no sign to judge.
        EXPECT_EQ(resistance < 0, StartsWith(c.message, "Fire Resistance at least"));
    }
}

// No heating is run, so there is no house.stt. The critical temperature depends on the member
// alone and is still stored, while the resistance stays 0 and the message names the missing file.
TEST_F(SteelStep, FireResistanceWithoutSteelTemperaturesShowsNoResult)
{
    const FireResistanceStepOutcome out =
        ComputeFireResistance(Project(HeatingOption::Iso834), test::ShippedCatalogue());
    EXPECT_TRUE(out.checked);
    EXPECT_GT(out.results.SteelCriticalTemperature, 20.0F);
    EXPECT_EQ(out.results.SteelFireResistance, 0);
    EXPECT_FALSE(out.window.has_value());
    EXPECT_TRUE(StartsWith(out.message, "The steel temperature file ")) << out.message;
    EXPECT_NE(out.message.find("house.stt"), std::string::npos) << out.message;
}

// The same sample member under a decimal comma. Results and messages must use the comma, and typed
// input is read by the same rule.
TEST_F(SteelStep, TheCheckWritesNumbersWithTheUsersSeparator)
{
    const platform::FixedLocale comma = platform::FixedLocale::WithDecimal(QStringLiteral(","));
    const platform::ScopedLocale scoped(comma);
    ASSERT_TRUE(test::HeatByStandardFire(Folder()));

    ProjectData p = Project(HeatingOption::Iso834);
    test::TensionAtHalfItsResistance(p);
    const FireResistanceStepOutcome found = ComputeFireResistance(p, test::ShippedCatalogue());
    ASSERT_TRUE(found.window.has_value()) << found.message;
    // The seconds are shown whole and the minutes with one decimal: 760 / 60 = 12.67, shown as
    // 12,7.
    EXPECT_EQ(found.window->message, "Fire Resistance: 760 sec = 12,7 min.");
    // The prefix leaves further decimals open but asks for more than one: 584.67 rounded to a
    // single decimal would read 584,7 and fail.
    EXPECT_TRUE(StartsWith(found.window->criticalTemperature, "584,6")) << found.window->criticalTemperature;
    EXPECT_EQ(found.window->area, "53,81");
    EXPECT_EQ(found.window->sectionFactor, "215,58");
    EXPECT_EQ(found.window->shadowFactor, "0,698");
    EXPECT_EQ(found.window->profile, "IPE 300");

    // The project and its steel temperatures are used again with another force, so only the load
    // changes between the checks.
    p.element.txtNfid = QStringLiteral("5000");
    EXPECT_NE(ComputeFireResistance(p, test::ShippedCatalogue()).message.find(": 1264,535 kN.\r\n"), std::string::npos);
    // What the user typed is quoted as typed.
    p.element.txtNfid = QStringLiteral("1.5");
    // Under a decimal comma the point is not accepted in a number, so 1.5 is refused rather than
    // read as another value.
    EXPECT_EQ(ComputeFireResistance(p, test::ShippedCatalogue()).message,
              "The design axial force Nfi,d of the element page is not a number: \"1.5\".");
}

namespace {

// A file of the fixture folder with its first `from` replaced by `to`; the text cut off after
// `to` when `cut`.
std::string FixtureWith(const std::string& fixture, const std::string& from, const std::string& to, bool cut = false)
{
    // Binary mode keeps the line ends of the fixture as they are, so the damaged copy differs from
    // it only where the text was replaced.
    std::ifstream in(std::string(FYREL_FIXTURES "/steel/heating/") + fixture, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An empty `from` is found at position 0 and replaces nothing, which is how the test below
    // gets the intact file.
    const std::size_t at = bytes.find(from);
    // An empty result tells the caller that the text was not found. A fixture that cannot be read
    // also ends up empty, and the test asserts against both before it uses the text.
    if (at == std::string::npos)
        return {};
    bytes.replace(at, from.size(), to);
    return cut ? bytes.substr(0, at + to.size()) : bytes;
}

// Steel at 20 + t °C, a row every 60 s up to the run's end at 600 s: the critical temperature of
// 584.67 °C is passed between 540 and 600 s.
std::string SteelRows()
{
    std::string bytes = " Unprotected section submitted to a natural fire.\r\n Time[s]  GasT[C] SteelT[C]\r\n";
    for (int t = 0; t <= 600; t += 60) {
        char row[40];
        // The fixed widths matter to the callers, which search for padded texts such as "
        // 600.0". A row takes 8 + 10 + 10 characters, the line end and the terminator, 31 in all,
        // and fits the 40 of the buffer.
        std::snprintf(row, sizeof row, "%8.1f%10.2f%10.2f\r\n", t * 1.0, 900.0, 20.0 + t);
        bytes += row;
    }
    return bytes;
}

// Works like FixtureWith on the generated rows, but has no result for a text that is not found:
// replace then throws std::out_of_range, which fails the test.
std::string SteelRowsWith(const std::string& from, const std::string& to, bool cut = false)
{
    std::string bytes = SteelRows();
    const std::size_t at = bytes.find(from);
    bytes.replace(at, from.size(), to);
    return cut ? bytes.substr(0, at + to.size()) : bytes;
}

} // namespace

// The fire resistance judges the whole rows only: a damaged row of the steel temperatures ends
// them, and none is judged past the time that the zone run's rows reach, so that a damaged zone
// result file cannot leave a resistance beyond the run's stated end. Each damage is named with its
// file and line.
TEST_F(SteelStep, FireResistanceJudgesWholeRowsUpToTheRunsStatedEnd)
{
    // The rows of the zone results at 0 s and at 300 s, as the fixture holds them.
    const std::string kZoneRow0 = "     0.0     0.000    20.000    20.000     3.000    16.800        0.        0."
                                  "     0.000     0.000     0.000     0.000     0.000     0.000";
    const std::string kZoneRow300 = "   300.0     3.000   650.000    30.000     1.200    12.000  5000000.  5000000."
                                    "     0.286     0.286     4.000     2.257    -0.400     3.500";
    const platform::FixedLocale point = platform::FixedLocale::WithDecimal(QStringLiteral("."));
    const platform::ScopedLocale scoped(point);
    const std::string intactZone = FixtureWith("two_zone.pri", "", "");
    // The part shared by the lower bound messages, up to the highest steel temperature judged,
    // which each case adds. 584.67 is shown with one decimal as 584.7.
    const std::string lowerBound =
        "\r\n\r\nThe critical temperature: 584.7 is higher than the steel maximum temperature: ";
    struct Case {
        const char* name;
        std::string zone;
        std::string steel;
        // 0 where no whole row is left to judge by, in which case no window is shown either.
        float resistance;    // s, negative a lower bound
        std::string message; // the result window's; empty: no window, `shown` instead
        std::string shown;
    };
    // In the intact files the steel is at 20 + t °C, so 584.67 °C is reached at 564.67 s, shown as
    // 564 s and 9.4 min. Damage at 300 s leaves rows up to 240 s, where the steel is at 260 °C, so
    // the result is the lower bound -240. Damage in the 540 s row leaves 480 s and 500 °C; a cut
    // in the 600 s row leaves 540 s and 560 °C.
    const Case cases[] = {
        {"whole files", intactZone, SteelRows(), 564.67F, "Fire Resistance: 564 sec = 9.4 min.", ""},
        {"a doubled point in a zone result time", FixtureWith("two_zone.pri", "   300.0", "   30..0"), SteelRows(),
         -240,
         "Fire Resistance at least: 240 sec = 4.0 min." + lowerBound
             + "260.\r\n\r\nThe zone result file house.pri is damaged at line 8: the run's rows are read up to 240 s "
               "of 600 s.\r\nThe fire resistance is judged up to that time only.",
         ""},
        {"a letter in a steel temperature", intactZone, SteelRowsWith("560.00", "5x0.00"), -480,
         "Fire Resistance at least: 480 sec = 8.0 min." + lowerBound
             + "500.\r\n\r\nThe steel temperature file house.stt is damaged at line 12: the fire resistance is judged "
               "up to the row before it only.",
         ""},
        {"steel temperatures cut in their last row", intactZone, SteelRowsWith("   600.0", "   600.0", true), -540,
         "Fire Resistance at least: 540 sec = 9.0 min." + lowerBound
             + "560.\r\n\r\nThe steel temperature file house.stt is cut short at line 13: the fire resistance is "
               "judged up to the row before it only.",
         ""},
        {"no whole steel row", intactZone, SteelRowsWith("     0.0", "     0,0"), 0, "",
         "The steel temperature file house.stt is damaged at line 3: it holds no whole row."},
        {"a zone row cut after its time", FixtureWith("two_zone.pri", kZoneRow300, "   300.0"), SteelRows(), -240,
         "Fire Resistance at least: 240 sec = 4.0 min." + lowerBound
             + "260.\r\n\r\nThe zone result file house.pri is damaged at line 8: the run's rows are read up to 240 s "
               "of 600 s.\r\nThe fire resistance is judged up to that time only.",
         ""},
        {"a zone row whose time goes back", FixtureWith("two_zone.pri", "   300.0", "   200.0"), SteelRows(), -240,
         "Fire Resistance at least: 240 sec = 4.0 min." + lowerBound
             + "260.\r\n\r\nThe zone result file house.pri is damaged at line 8 (its time does not come after the row "
               "before): the run's rows are read up to 240 s of 600 s.\r\nThe fire resistance is judged up to that "
               "time only.",
         ""},
        {"zone results of header lines only", FixtureWith("two_zone.pri", kZoneRow0, "", true), SteelRows(), 0, "",
         "The zone result file house.pri holds no row.\r\nThe fire resistance is not judged: the steel was heated by "
         "the gas of those rows."},
        {"zone results whose first row is a garbage line", FixtureWith("two_zone.pri", kZoneRow0, "7"), SteelRows(), 0,
         "",
         "The zone result file house.pri is damaged at line 3: it holds no whole row.\r\nThe fire resistance is not "
         "judged: the steel was heated by the gas of those rows."},
        {"a garbage line of one number amid the steel rows", intactZone,
         SteelRowsWith("   300.0    900.00    320.00", "7"), -240,
         "Fire Resistance at least: 240 sec = 4.0 min." + lowerBound
             + "260.\r\n\r\nThe steel temperature file house.stt is damaged at line 8: the fire resistance is judged "
               "up to the row before it only.",
         ""},
        {"a steel row whose time goes back", intactZone, SteelRowsWith("   300.0", "   200.0"), -240,
         "Fire Resistance at least: 240 sec = 4.0 min." + lowerBound
             + "260.\r\n\r\nThe steel temperature file house.stt is damaged at line 8 (its time does not come after "
               "the row before): the fire resistance is judged up to the row before it only.",
         ""},
        {"steel temperatures of header lines only", intactZone, SteelRowsWith("     0.0", "", true), 0, "",
         "The steel temperature file house.stt holds no row."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Guards against a fixture that could not be read or a text that was not found in it; the
        // case would otherwise test an empty file.
        ASSERT_FALSE(c.zone.empty());
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the step reads it. Opening it also discards the file of the case before.
        std::ofstream(Path("house.pri"), std::ios::binary) << c.zone;
        std::ofstream(Path("house.stt"), std::ios::binary) << c.steel;
        // With the hot zone the steel is heated from the zone results, so damage in either file
        // limits the time that can be judged.
        ProjectData p = Project(HeatingOption::HotZone);
        test::TensionAtHalfItsResistance(p);

        const FireResistanceStepOutcome out = ComputeFireResistance(p, test::ShippedCatalogue());

        // Damaged files concern the resistance only: the member itself has been checked in every
        // case.
        EXPECT_TRUE(out.checked);
        EXPECT_NEAR(out.results.SteelFireResistance, c.resistance, 0.01F);
        EXPECT_EQ(out.message, c.shown);
        // Exactly one of the two messages is filled in each case, so an empty window message means
        // that no window may appear.
        ASSERT_EQ(out.window.has_value(), !c.message.empty());
        if (out.window) {
            EXPECT_EQ(out.window->message, c.message);
        }
    }
}

// The member heated by damaged zone results is heated up to their last whole row, and the step
// says why.
TEST_F(SteelStep, HeatingFromDamagedZoneResultsEndsAtTheirLastWholeRow)
{
    // Spoils the time of the 300 s row, so the rows up to 240 s remain whole.
    std::ofstream(Path("house.pri"), std::ios::binary) << FixtureWith("two_zone.pri", "   300.0", "   30..0");
    const SteelTemperatureStepOutcome out =
        ComputeSteelTemperature(Project(HeatingOption::HotZone), test::ShippedCatalogue());
    ASSERT_TRUE(out.ok) << out.message;
    // The step succeeds with a notice instead of an error, since the whole rows are enough to heat
    // the steel up to 240 s.
    EXPECT_EQ(out.notice, "The zone result file house.pri is damaged at line 8: the run's rows are read up to 240 s "
                          "of 600 s.\r\nThe gas temperature ends at 240 s: the steel is heated up to that time only.");
    const SteelTemperatureRead stt = ReadSteelTemperatureFile(Path("house.stt"));
    ASSERT_TRUE(stt.ok);
    ASSERT_FALSE(stt.rows.empty());
    // The file ends where the gas rows end, not at the 600 s of the run, so a later check cannot
    // judge past 240 s.
    EXPECT_DOUBLE_EQ(stt.rows.back().time, 240);
    // The shorter file is complete in itself: reading it back must report no damage, as the damage
    // lies in the zone results.
    EXPECT_TRUE(stt.damage.empty());
}
