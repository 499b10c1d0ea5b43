// What the steel steps take from the open analysis: the heating job and the member check, and the
// inputs they refuse.

#include "app/steel/calc/steel_step_input.h"
#include "heating_test_support.h"
#include "step_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

using namespace fyrel;
using namespace fyrel::steel;
using document::ProjectData;

namespace {

// IPE 300 of the shipped catalogue: A = 53.81 cm2, so V = 0.005381 m3/m. Perimeters from h 300,
// b 150, tw 7.1, tf 10.7, r 15, d 248.6 mm: box 0.9 m (four sides) and 0.75 m (three sides),
// contour (4 b + 2 d + 4 tf - 2 tw - 4 r + 2 pi r) = 1.160048 m.
constexpr double kVolume = 0.005381;
constexpr double kFactorTolerance = 0.02; // 1/m

// The scratch folder serves as the project's folder, so the base path expected of a job can be
// built from folder_ alone.
class StepInput : public test::ScratchFolder {
protected:
    // Returns the project by value, so a case can change it without touching another. Cases of the
    // heating job that need something other than the hot zone set optHeating themselves.
    ProjectData Project(HeatingOption heating = HeatingOption::HotZone) const
    {
        return test::StepProject(QString::fromStdString(folder_.string()), heating);
    }
};

// Writes one grid row in column order: temperature, unit mass, specific heat, thermal
// conductivity. The cells are texts, as the page holds them, and numbers that may have decimals go
// through test::Typed to match the user's locale.
void FillProtectionRow(ProjectData& p, std::size_t row, double temperature, double unitMass)
{
    // Rows are counted from 0 here but from 1 in the messages, so a bad cell in msgProtection[0]
    // is reported as row 1.
    p.steel.msgProtection[row] = {test::Typed(temperature), test::Typed(unitMass), QStringLiteral("1000"),
                                  test::Typed(0.1)};
}

// A protected section with 25 mm of protection whose first rows hold the given temperatures.
void ProtectWithRows(ProjectData& p, int protection, std::initializer_list<double> temperatures)
{
    // Choosing the protected section makes the thickness a required field: without it the job is
    // refused, as a case further down shows.
    p.steel.optSection = 1;
    // 1 stands for constant values, where the first row alone counts, and 2 for temperature
    // dependent values, where rows are read down to the first empty one.
    p.steel.optProtection = protection;
    p.steel.txtThickness = QStringLiteral("25");
    std::size_t row = 0;
    // Fills from row 0 without a gap, since an empty row would end a temperature dependent table.
    // The order given is kept, so a test can hand in temperatures that do not rise.
    for (const double temperature : temperatures)
        FillProtectionRow(p, row++, temperature, 300);
}

} // namespace

// Each case changes a new sample project, builds the job and compares it with numbers worked out
// from the IPE 300. Some cases clear a field or put letters into it; the empty message then shows
// that the chosen options do not need it.
TEST_F(StepInput, HeatingJobFollowsTheSteelProfileHeatingAndParametersPages)
{
    struct Case {
        const char* name;
        std::function<void(ProjectData&)> change;
        double sectionFactor; // 1/m
        // Also selects the variant expected: a value above 0 asks for a ProtectedSection, 0 for an
        // UnprotectedSection.
        double thickness;     // m; 0: unprotected
        std::size_t protectionRows;
        // The first five values are the ceiling height, the fire elevation, the distance, the
        // convection coefficient and the emissivity; the last two are not compared.
        LocalisedFireInput localised; // compared for the localised options only
        // 0 in the hot zone cases, which do not need the field, and 293 where the heating does.
        float initialTemperature;     // K
    };
    const std::vector<Case> cases{
        {"hot zone, unprotected, four sides: the box value, no 0.9 in a natural fire",
         [](ProjectData&) {},
         0.9 / kVolume,
         0,
         0,
         {},
         0},
        {"ASTM E119, three sides: the box value itself",
         [](ProjectData& p) {
             p.heating.optHeating = 4;
             // Three exposed sides leave out one flange width of the box: 0.9 - 0.15 = 0.75 m, so
             // 0.75 / 0.005381 = 139.38 1/m is expected.
             p.steel.optExposure = 1;
         },
         0.75 / kVolume,
         0,
         0,
         {},
         293},
        {"protected, hollow, constant values: the first grid row only, emissivity not read",
         [](ProjectData& p) {
             p.steel.optSection = 1;
             // A hollow encasement follows the box of 0.9 m rather than the contour of 1.160048 m,
             // which lowers the factor from 215.58 to 167.26 1/m.
             p.steel.optEncasement = 1;
             p.steel.optProtection = 1;
             p.steel.txtThickness = QStringLiteral("25");
             // A temperature of 0 is accepted with constant values; in a temperature dependent
             // table the same 0 is refused.
             FillProtectionRow(p, 0, 0, 300);
             // This row must be ignored: were it read, the table would have two rows instead of
             // one.
             FillProtectionRow(p, 1, 500, 400);
             // Letters here would bring a refusal if the field were read, so the empty message
             // shows that a protected section heated by the hot zone leaves the emissivity alone.
             p.heating.txtHeating[2] = QStringLiteral("x");
         },
         0.9 / kVolume,
         0.025,
         1,
         {},
         0},
        {"protected, contour, temperature dependent: rows down to the first empty one",
         [](ProjectData& p) {
             p.steel.optSection = 1;
             p.steel.optProtection = 2;
             p.steel.txtThickness = test::Typed(12.5);
             // Rows 0 to 3 hold 100, 200, 300 and 400, from which the loop below derives the last
             // temperature expected as 100 * 4 = 400.
             for (std::size_t row = 0; row < 4; ++row)
                 FillProtectionRow(p, row, 100.0 * static_cast<double>(row + 1), 300);
             // Row 4 stays empty, so this row lies behind a gap. Reading on past the gap would
             // give a fifth row and a last temperature of 900.
             FillProtectionRow(p, 5, 900, 300);
         },
         1.160048 / kVolume,
         0.0125,
         4,
         {},
         0},
        {"localised fire in a rectangular room: an empty distance reads 0",
         [](ProjectData& p) {
             p.heating.optHeating = 1;
             // An empty distance is not refused, unlike an empty compartment height: it counts as
             // 0, the third value expected below.
             p.heating.txtHeating[0].clear();
         },
         0.9 / kVolume,
         0,
         0,
         {3.2F, 0.2F, 0, 25, 0.7F, 0, false},
         293},
        {"maximum of both in a room of any shape: its own height",
         [](ProjectData& p) {
             p.heating.optHeating = 2;
             p.heating.txtHeating[0] = test::Typed(1.5);
             p.compartment.optCompartment = 1;
             // The room of any shape keeps its height in its own field. 4.5 differs from the 3.2
             // of the rectangular room, so a height taken from the wrong shape would fail.
             p.compartment.txtAnyCompartment[2] = test::Typed(4.5);
         },
         0.9 / kVolume,
         0,
         0,
         {4.5F, 0.2F, 1.5F, 25, 0.7F, 0, false},
         293},
        {"hot zone: no initial temperature needed",
         [](ProjectData& p) { p.parameters.txtParameters[document::parameter::kInitialTemperature].clear(); },
         0.9 / kVolume,
         0,
         0,
         {},
         0},
    };
    for (const Case& c : cases) {
        ProjectData p = Project();
        c.change(p);
        const SteelTemperatureJobBuild build = BuildSteelTemperatureJob(p, test::ShippedCatalogue());
        // The message is what marks a refusal, so the job is looked at only once it is empty. A
        // failure here ends the test, and the cases after it are not run.
        ASSERT_EQ(build.message, "") << c.name;
        const SteelTemperatureJob& job = build.job;
        // The base path has no extension; the steps' files, such as house.pri and house.stt, share
        // this stem.
        EXPECT_EQ(job.basePath, folder_ / "house") << c.name;
        // The option index of the page and the enumeration must keep the same numbering, since one
        // is compared with the other as a number.
        EXPECT_EQ(static_cast<int>(job.option), p.heating.optHeating) << c.name;
        EXPECT_NEAR(job.heating.sectionFactor, c.sectionFactor, kFactorTolerance) << c.name;
        EXPECT_EQ(job.heating.endTime, 600) << c.name;
        EXPECT_EQ(job.heating.printStep, 60) << c.name;
        EXPECT_EQ(job.initialTemperature, c.initialTemperature) << c.name;
        if (c.thickness > 0) {
            // The pointer is null when the variant holds the other kind of section, hence the
            // assertion before it is used.
            const auto* protection = std::get_if<ProtectedSection>(&job.heating.section);
            ASSERT_NE(protection, nullptr) << c.name;
            // Typed in millimetres and held in metres: 25 becomes 0.025 and 12.5 becomes 0.0125.
            EXPECT_NEAR(protection->thickness, c.thickness, 1e-7) << c.name;
            // Every protected case expects at least one row, so passing this assertion also makes
            // back() and front() below valid.
            ASSERT_EQ(protection->table.size(), c.protectionRows) << c.name;
            EXPECT_NEAR(protection->table.back().temperature,
                        c.protectionRows > 1 ? 100.0 * static_cast<double>(c.protectionRows) : 0, 1e-4)
                << c.name;
            EXPECT_EQ(protection->table.front().specificHeat, 1000) << c.name;
        } else {
            const auto* bare = std::get_if<UnprotectedSection>(&job.heating.section);
            ASSERT_NE(bare, nullptr) << c.name;
            EXPECT_EQ(bare->convection, 25) << c.name;
            EXPECT_FLOAT_EQ(static_cast<float>(bare->emissivity), 0.7F) << c.name;
        }
        // The cases of other options leave their localised values at {}, which says nothing about
        // the job and must not be compared.
        if (job.option == HeatingOption::LocalisedFire || job.option == HeatingOption::MaximumOfBoth) {
            EXPECT_FLOAT_EQ(job.localised.ceilingHeight, c.localised.ceilingHeight) << c.name;
            EXPECT_FLOAT_EQ(job.localised.fireElevation, c.localised.fireElevation) << c.name;
            EXPECT_FLOAT_EQ(job.localised.distance, c.localised.distance) << c.name;
            EXPECT_FLOAT_EQ(job.localised.convection, c.localised.convection) << c.name;
            EXPECT_FLOAT_EQ(job.localised.emissivity, c.localised.emissivity) << c.name;
        }
    }
}

// Keeping the typed order would fail here, and so would refusing it: 400, 20, 800 has to come out
// as 20, 400, 800.
TEST_F(StepInput, ProtectionRowsTypedOutOfOrderAreReadUpwards)
{
    ProjectData p = Project();
    ProtectWithRows(p, 2, {400, 20, 800});
    const SteelTemperatureJobBuild build = BuildSteelTemperatureJob(p, test::ShippedCatalogue());
    ASSERT_EQ(build.message, "");
    const auto* protection = std::get_if<ProtectedSection>(&build.job.heating.section);
    ASSERT_NE(protection, nullptr);
    std::vector<double> temperatures;
    for (const ProtectionRow& row : protection->table)
        temperatures.push_back(row.temperature);
    EXPECT_EQ(temperatures, (std::vector<double>{20, 400, 800}));
}

// Each case makes the sample project unusable in one respect. The whole message is compared, so
// the field, the page, the quoted text and the rule are all part of what must stay the same.
TEST_F(StepInput, HeatingJobRefusesWhatItCannotComputeWith)
{
    struct Case {
        const char* name;
        std::function<void(ProjectData&)> change;
        std::string message;
    };
    const std::vector<Case> cases{
        {"no heating option", [](ProjectData& p) { p.heating.optHeating = -1; },
         "No heating is chosen on the heating page."},
        {"user-defined section", [](ProjectData& p) { p.steel.optSteel = 1; },
         "A user-defined section cannot be entered: choose a profile from the catalogue on the steel profile "
         "page."},
        {"profile past the end of its type's list", [](ProjectData& p) { p.steel.cboProfile = 18; },
         "No profile of the catalogue is chosen on the steel profile page."},
        {"type past the end of the catalogue", [](ProjectData& p) { p.steel.cboType = 4; },
         "No profile of the catalogue is chosen on the steel profile page."},
        {"convection coefficient in letters", [](ProjectData& p) { p.heating.txtHeating[1] = QStringLiteral("abc"); },
         "The convection coefficient of the heating page is not a number: \"abc\"."},
        {"protected without a thickness",
         [](ProjectData& p) {
             p.steel.optSection = 1;
             p.steel.txtThickness.clear();
         },
         "The protection thickness of the steel profile page is not a number: \"\"."},
        {"protection cell of constant values with a letter",
         [](ProjectData& p) {
             // The temperature of 0 does no harm with constant values, which leaves the letter in
             // the fourth cell as the cause of the refusal.
             ProtectWithRows(p, 1, {0});
             p.steel.msgProtection[0][3] = QStringLiteral("2a");
         },
         "The thermal conductivity of row 1 of the protection table of the steel profile page is not a number: "
         "\"2a\"."},
        {"protection table with a temperature of 0",
         [](ProjectData& p) {
             // The second temperature is the one refused, and the message names row 2. A
             // temperature dependent table needs every temperature above 0.
             ProtectWithRows(p, 2, {20, 0});
         },
         "The temperature of row 2 of the protection table of the steel profile page is out of range: \"0\"; it "
         "must be greater than 0."},
        {"localised fire without the compartment's height",
         [](ProjectData& p) {
             p.heating.optHeating = 1;
             // The first field of the rectangular room is its height, which the localised fire
             // takes as its ceiling height.
             p.compartment.txtRectCompartment[0].clear();
         },
         "The height of the compartment page is not a number: \"\"."},
        {"nominal curve without an initial temperature",
         [](ProjectData& p) {
             p.heating.optHeating = 5;
             // The hot zone builds without this field, but a nominal curve needs it, so letters in
             // it are refused.
             p.parameters.txtParameters[document::parameter::kInitialTemperature] = QStringLiteral("K");
         },
         "The initial temperature of the parameters page is not a number: \"K\"."},
        {"end of calculation beyond single precision",
         [](ProjectData& p) {
             // Builds a 1 followed by 40 zeros, that is 1e40. The largest single precision value
             // is about 3.4e38, so the text is refused as not being a number although it consists
             // of digits.
             p.parameters.txtParameters[document::parameter::kEndOfCalculation] =
                 QStringLiteral("1") + QString(40, QLatin1Char('0'));
         },
         "The end of calculation of the parameters page is not a number: \"1" + std::string(40, '0') + "\"."},
    };
    for (const Case& c : cases) {
        ProjectData p = Project();
        c.change(p);
        EXPECT_EQ(BuildSteelTemperatureJob(p, test::ShippedCatalogue()).message, c.message) << c.name;
    }

    // The test writes no catalogue at this path. The project itself is the unchanged sample, so
    // the refusal comes from the catalogue alone.
    const std::filesystem::path missing = folder_ / "Profiles.sys";
    const std::string unreadable = BuildSteelTemperatureJob(Project(), missing).message;
    EXPECT_EQ(unreadable, "The steel profile catalogue " + missing.string() + " cannot be read or lists no profile.");
}

// Fields that an analysis does not use are left alone or emptied, and the build must still
// succeed. Each case brings its own expectations, since the fields filled differ from one analysis
// to the next.
TEST_F(StepInput, MemberCheckReadsTheFieldsOfItsAnalysisOnly)
{
    struct Case {
        const char* name;
        std::function<void(ProjectData&)> change;
        std::function<void(const MemberCheckInput&)> expect;
    };
    const std::vector<Case> cases{
        {"tension: the axial force alone",
         [](ProjectData& p) {
             p.element.txtNfid = test::Typed(5.5);
             // Both buckling lengths and, on the next line, the moment are emptied. Compression
             // and bending refuse such empty fields, tension must not ask for them.
             p.element.txtBLength = {};
             p.element.txtMfid.clear();
         },
         [](const MemberCheckInput& in) {
             EXPECT_EQ(in.analysis, Analysis::Tension);
             EXPECT_FLOAT_EQ(in.axialForce, 5.5F);
         }},
        {"compression: the force and both buckling lengths, grade VELMOR 355",
         [](ProjectData& p) {
             p.element.cboAnalysis = 1;
             p.element.cboSteel = 4;
             p.element.txtNfid = QStringLiteral("200");
             // The first length belongs to the y axis and the second to the z axis; different
             // values reveal an exchange of the two.
             p.element.txtBLength = {QStringLiteral("300"), test::Typed(250.5)};
         },
         [](const MemberCheckInput& in) {
             EXPECT_EQ(in.analysis, Analysis::Compression);
             EXPECT_EQ(in.grade, "VELMOR 355");
             EXPECT_FLOAT_EQ(in.axialForce, 200);
             EXPECT_FLOAT_EQ(in.bucklingLengthY, 300);
             EXPECT_FLOAT_EQ(in.bucklingLengthZ, 250.5F);
         }},
        {"bending: the moment, both adaptation factors and the static system",
         [](ProjectData& p) {
             p.element.cboAnalysis = 2;
             p.element.txtMfid = QStringLiteral("80");
             // 0.7 and, on the next line, 0.85 are the lowest factors allowed, so this case also
             // shows that the limits themselves are accepted.
             p.element.txtk1 = test::Typed(0.7);
             p.element.txtk2 = test::Typed(0.85);
             p.element.cboElement = 5;
             p.parameters.txtParameters[document::parameter::kGammaMfi] = test::Typed(1.1);
         },
         [](const MemberCheckInput& in) {
             EXPECT_FLOAT_EQ(in.bendingMoment, 80);
             EXPECT_FLOAT_EQ(in.kappa1, 0.7F);
             EXPECT_FLOAT_EQ(in.kappa2, 0.85F);
             EXPECT_EQ(in.staticSystem, 5);
             EXPECT_FLOAT_EQ(in.gammaMfi, 1.1F);
         }},
        {"bending and axial compression: the three actions and both diagrams",
         [](ProjectData& p) {
             p.element.cboAnalysis = 3;
             // The order is axial force, moment about y, moment about z, with three different
             // values so that a mix-up shows.
             p.element.txtNMfi = {QStringLiteral("100"), QStringLiteral("30"), test::Typed(2.5)};
             p.element.txtBLength = {QStringLiteral("300"), QStringLiteral("150")};
             // The diagrams must arrive unchanged and each on its own axis, which is why the two
             // differ.
             p.MomentDiagramY = {1, 2, 10.0F, -20.0F, 5.0F};
             p.MomentDiagramZ = {0, 0, 1.0F, 2.0F, 0.0F};
         },
         [](const MemberCheckInput& in) {
             EXPECT_FLOAT_EQ(in.axialForce, 100);
             EXPECT_FLOAT_EQ(in.momentY, 30);
             EXPECT_FLOAT_EQ(in.momentZ, 2.5F);
             EXPECT_FLOAT_EQ(in.bucklingLengthZ, 150);
             EXPECT_EQ(in.diagramY, (MomentDiagram{1, 2, 10.0F, -20.0F, 5.0F}));
             EXPECT_EQ(in.diagramZ, (MomentDiagram{0, 0, 1.0F, 2.0F, 0.0F}));
         }},
    };
    for (const Case& c : cases) {
        // The expectations run inside a lambda that does not know the case, so the trace adds its
        // name to their failures.
        SCOPED_TRACE(c.name);
        ProjectData p = Project();
        c.change(p);
        const MemberCheckBuild build = BuildMemberCheckInput(p, test::ShippedCatalogue());
        ASSERT_EQ(build.message, "");
        EXPECT_EQ(build.profileName, "IPE 300");
        // The section is in the catalogue's unit, cm2, whereas the heating job works from the
        // volume in m3/m.
        EXPECT_FLOAT_EQ(build.input.section.A, 53.81F);
        c.expect(build.input);
    }
}

// Two tables are checked: single refusals with their full message, and bending inputs whose
// message is put together from the field, its text and its rule.
TEST_F(StepInput, MemberCheckRefusesWhatItCannotCheck)
{
    struct Case {
        const char* name;
        std::function<void(ProjectData&)> change;
        std::string message;
    };
    const std::vector<Case> cases{
        {"no analysis", [](ProjectData& p) { p.element.cboAnalysis = 4; },
         "No analysis is chosen on the element page."},
        {"no grade", [](ProjectData& p) { p.element.cboSteel = 7; }, "No steel grade is chosen on the element page."},
        {"user-defined section", [](ProjectData& p) { p.steel.optSteel = 1; },
         "A user-defined section cannot be entered: choose a profile from the catalogue on the steel profile "
         "page."},
        {"combined check without its buckling lengths",
         [](ProjectData& p) {
             p.element.cboAnalysis = 3;
             p.element.txtNMfi = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
             // Both lengths are empty, yet the message names the y axis: it is the first of the
             // two to be refused.
             p.element.txtBLength = {};
         },
         "The buckling length about the major axis (y - y) of the element page is not a number: \"\"."},
        {"bending without kappa1",
         [](ProjectData& p) {
             p.element.cboAnalysis = 2;
             p.element.txtMfid = QStringLiteral("80");
             p.element.txtk1.clear();
             // A valid kappa2 and a valid moment leave kappa1 as the only field of the analysis
             // that can be refused.
             p.element.txtk2 = QStringLiteral("1");
         },
         "The adaptation factor kappa1 of the element page is not a number: \"\"."},
        {"no partial factor",
         [](ProjectData& p) { p.parameters.txtParameters[document::parameter::kGammaMfi] = QStringLiteral("-"); },
         "The partial factor of steel in fire of the parameters page is not a number: \"-\"."},
        // Values a project file can hold that would give a resistance no engineer means: every
        // divisor of the check lies in its sound range.
        {"a partial factor of 0",
         [](ProjectData& p) { p.parameters.txtParameters[document::parameter::kGammaMfi] = QStringLiteral("0"); },
         "The partial factor of steel in fire of the parameters page is out of range: \"0\"; it must be from 1 to 2."},
        {"a tension force of -5",
         [](ProjectData& p) {
             p.element.cboAnalysis = 0;
             p.element.txtNfid = QStringLiteral("-5");
         },
         "The design axial force Nfi,d of the element page is out of range: \"-5\"; it must be greater than 0 and "
         "at most 1000000 kN."},
        {"a compression force of 0",
         [](ProjectData& p) {
             p.element.cboAnalysis = 1;
             p.element.txtNfid = QStringLiteral("0");
         },
         "The design axial force Nfi,d of the element page is out of range: \"0\"; it must be greater than 0 and "
         "at most 1000000 kN."},
        {"a buckling length of -5",
         [](ProjectData& p) {
             p.element.cboAnalysis = 1;
             p.element.txtNfid = QStringLiteral("100");
             p.element.txtBLength = {QStringLiteral("-5"), QStringLiteral("300")};
         },
         "The buckling length about the major axis (y - y) of the element page is out of range: \"-5\"; it must be "
         "greater than 0 and at most 100000 cm."},
    };
    // Bending with kappa1, kappa2 and the design moment outside their ranges.
    // Numbers as the user's locale shows them; the message quotes the text refused.
    struct Bending {
        double moment;
        double kappa1;
        double kappa2;
        // Also decides which text the message has to quote, so its wording must match the
        // comparisons in the loop below.
        const char* field; // the one refused, nullptr for none
        const char* rule;
    };
    // One value per row leaves its range, except in the last, where both factors sit on their
    // lower limits of 0.7 and 0.85 and must be accepted.
    const std::vector<Bending> bending{
        {80, 1, 0, "adaptation factor kappa2", "from 0.85 to 1"},
        {80, 1, -5, "adaptation factor kappa2", "from 0.85 to 1"},
        {80, 1, 5, "adaptation factor kappa2", "from 0.85 to 1"},
        {80, 0.5, 1, "adaptation factor kappa1", "from 0.7 to 1"},
        {0, 1, 1, "design moment Mfi,d", "greater than 0 and at most 1000000 kNm"},
        {80, 0.7, 0.85, nullptr, nullptr},
    };
    for (const Bending& b : bending) {
        ProjectData p = Project();
        p.element.cboAnalysis = 2;
        p.element.txtMfid = test::Typed(b.moment);
        p.element.txtk1 = test::Typed(b.kappa1);
        p.element.txtk2 = test::Typed(b.kappa2);
        // Stays empty for the row without a refused field, which then expects an empty message.
        std::string expected;
        if (b.field != nullptr) {
            const std::string field(b.field);
            // Takes the text from the project rather than formatting the number again, because 0.5
            // may have been typed as 0,5 depending on the locale.
            const QString refused = field == "design moment Mfi,d"        ? p.element.txtMfid
                                    : field == "adaptation factor kappa1" ? p.element.txtk1
                                                                          : p.element.txtk2;
            expected = "The " + field + " of the element page is out of range: \"" + refused.toStdString()
                       + "\"; it must be " + b.rule + ".";
        }
        EXPECT_EQ(BuildMemberCheckInput(p, test::ShippedCatalogue()).message, expected)
            << b.moment << " " << b.kappa1 << " " << b.kappa2;
    }
    for (const Case& c : cases) {
        ProjectData p = Project();
        c.change(p);
        EXPECT_EQ(BuildMemberCheckInput(p, test::ShippedCatalogue()).message, c.message) << c.name;
    }
}
