/*
 * Tests what the solver input writer does with a document it must not write: it refuses, names the
 * page and the field in a fixed wording, and leaves no input in the folder, not even one from an
 * earlier run. Most cases start from the valid project of FlatOffice, spoil it in one respect and
 * compare the whole message. A table of documents pins the wording literally, while a second table
 * takes its values from the shared limits and holds page and writer to the same words. The
 * remaining tests cover the locale, the path length, a folder that is missing and the replacing of
 * an old input.
 */
#include "solver_input_examples.h"

#include "app/pages/compartment/calc/compartment_check.h"
#include "app/pages/compartment/calc/layers_check.h"
#include "app/pages/parameters/calc/parameters_check.h"
#include "app/run/calc/solver_input.h"
#include "platform/files/general_text.h"
#include "platform/files/run_files.h"
#include "platform/services/locale_access.h"
#include "tests/platform/test_locales.h"
#include "tests/platform/scratch_folder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace fyrel::run::test {
namespace {

using document::ProjectData;
using document::StoreCell;
using platform::ScopedLocale;
using platform::test::kComma;
using platform::test::kPoint;

// Fixture on the scratch folder `folder_` of its base class. The tests compare the whole content
// of that folder, so nothing else may be put in it.
class SolverInputRefusal : public platform::test::ScratchFolderTest {
protected:
    // The slash at the end is needed because the project name is appended to the folder as plain
    // text, without a separator of its own.
    QString Folder() const { return QFile::decodeName(QByteArray::fromStdString(folder_.string())) + QLatin1Char('/'); }

    // The names left in the folder.
    std::vector<std::string> Entries() const
    {
        // The directory iterator gives no fixed order. That does not matter while the tests
        // compare with an empty list or a single name; a test that expects two names has to sort
        // them first.
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    // A solver input of an earlier run, in the engine's case, which a refusal must not leave behind.
    void WriteStaleInput(const QString& name) const
    {
        // The stream is a temporary, so it is closed at the end of this statement and the file is
        // complete before the writer runs.
        std::ofstream(folder_ / (name.toStdString() + ".DAT"), std::ios::binary) << "stale\r\n";
    }
};

// One row of the refusal table: a change that makes a valid project bad, and the refusal it must
// give.
struct BadDocument {
    // Printed when an expectation fails, to tell which row it was; it is not compared with
    // anything.
    const char* name;
    // Gets a fresh FlatOffice with its folder already set, so a row need not undo anything and
    // does not depend on the rows before it.
    std::function<void(ProjectData&)> spoil;
    // The text after "Solver input not written. ", which the test puts in front. It is compared
    // whole, so a change to the wording of a check has to be made here too.
    const char* message;
};

// A cell without a value, which the checks must tell from a cell holding 0: the rows that use it
// expect "the value is empty", not a range.
const StoreCell kEmpty;

// A cell that holds text as a user types it, in contrast to StoreCell::Double and
// StoreCell::Integer, which hold a number. The rows use both kinds, as the writer has to check
// both.
StoreCell Text(const char* text)
{
    return StoreCell::Text(QString::fromUtf8(text));
}

// Switches the project to a user fire with the given number of valid points, one a minute: 4
// points give the times 0, 60, 120 and 180 s. Rows of the table past `points` are left as they
// were. The table must have room for 5001 rows, the most that is asked for here.
void UserFireOf(ProjectData& p, int points)
{
    p.fire.optFireCurve = 1;
    // The count is stored in 16 bits, so `points` must not exceed 32767.
    p.fire.UserFirePoints = static_cast<std::int16_t>(points);
    for (int j = 0; j < points; ++j) {
        const double t = 60.0 * j;
        // The columns are time, RHR, mf and fire area, in the order in which the messages below
        // name them. The area of 10 lies within the 30 m² floor of the test project.
        p.fire.UserFireData[static_cast<std::size_t>(j)] = {StoreCell::Double(t), StoreCell::Double(1),
                                                            StoreCell::Double(0.07), StoreCell::Double(10)};
    }
}

// The table is built at the first call and lives until the program ends, so the reference stays
// valid. Indexes in the changes count from 0 and the messages from 1: WallLayers[1][1] is "Wall 2,
// Layer 2". Boundaries 0 to 3 are the walls, 4 is the ceiling and 5 the floor.
const std::vector<BadDocument>& BadDocuments()
{
    // Where a document could break several rules, the message also fixes which one is reported.
    // Limits worked out from other values need a short sum: a layer of 0.0005 cm in 7 elements
    // gives about 0.00007 cm each, below the least 0.0001 cm, although the thickness itself is
    // greater than 0.
    static const std::vector<BadDocument> rows = {
        // Strategy page: it has no check of its own.
        {"an empty criterion temperature", [](ProjectData& p) { p.strategy.txtStrategy[0].clear(); },
         "Strategy page, Upper Layer Temperature: the value is empty."},
        {"a criterion that is no number", [](ProjectData& p) { p.strategy.txtStrategy[1] = QStringLiteral("300 C"); },
         "Strategy page, Combustible Ignition Temperature: \"300 C\" is not a number."},
        {"a criterion below absolute zero", [](ProjectData& p) { p.strategy.txtStrategy[0] = QStringLiteral("-300"); },
         "Strategy page, Upper Layer Temperature: -300 is out of range: it must be greater than -273 \u00b0C."},
        // Beyond single precision either way: the answer of the page, the writer and the engine alike.
        {"a fraction too small for single precision",
         [](ProjectData& p) { p.strategy.txtStrategy[3] = QStringLiteral("1e-400"); },
         "Strategy page, Fire Area (x Floor Area): \"1e-400\" is too small a number."},
        {"a fraction too large for single precision",
         [](ProjectData& p) { p.strategy.txtStrategy[2] = QStringLiteral("1e400"); },
         "Strategy page, Interface Height (x Compartment Height): \"1e400\" is too large a number."},
        // Compartment page.
        {"an empty depth", [](ProjectData& p) { p.compartment.txtRectCompartment[1].clear(); },
         "Compartment page, Depth: the value is empty."},
        {"a height of 0", [](ProjectData& p) { p.compartment.txtRectCompartment[0] = QStringLiteral("0"); },
         "Compartment page, Height: 0 is out of range: it must be greater than 0 and at most 1000 m."},
        {"a height the run log cannot print",
         [](ProjectData& p) { p.compartment.txtRectCompartment[0] = QStringLiteral("1000000000"); },
         "Compartment page, Height: 1000000000 is out of range: it must be greater than 0 and at most 1000 m."},
        {"a floor beyond the largest hall",
         [](ProjectData& p) {
             // The product is what is refused: 400 x 300 = 120000 m², above 100000. The message
             // shows that neither side is refused on its own first.
             p.compartment.txtRectCompartment[1] = QStringLiteral("400");
             p.compartment.txtRectCompartment[2] = QStringLiteral("300");
         },
         "Compartment page, Depth x Length: 120000 is out of range: it must be greater than 0 and at most 100000 "
         "m\u00b2."},
        {"a height with a trailing sign",
         [](ProjectData& p) { p.compartment.txtRectCompartment[0] = QStringLiteral("3-"); },
         "Compartment page, Height: \"3-\" is not a number."},
        {"a pitched roof without its rise",
         [](ProjectData& p) {
             // The value 1 chooses the pitched roof here, and with it the fourth box has to be
             // filled.
             p.compartment.optFlat = 1;
             p.compartment.txtRectCompartment[3].clear();
         },
         "Compartment page, Ceilling Height: the value is empty."},
        {"five walls",
         [](ProjectData& p) {
             // The value 1 chooses the compartment of any shape, which is read from
             // txtAnyCompartment in place of txtRectCompartment. Its second box is the number of
             // walls.
             p.compartment.optCompartment = 1;
             p.compartment.txtAnyCompartment = {QStringLiteral("30"), QStringLiteral("5"), QStringLiteral("3")};
         },
         "Compartment page, Number of Walls: 5 is out of range: it must be a whole number from 1 to 4."},
        {"an extractor without a diameter",
         [](ProjectData& p) {
             // The count has to be raised along with the row, so that there is an Extractor 1 to
             // be checked. The empty second cell is its diameter.
             p.compartment.updExtractors = 1;
             p.compartment.msgVentilation[0] = {QStringLiteral("2.5"), QString(), QStringLiteral("1"),
                                                QStringLiteral("out")};
         },
         "Compartment page, Extractor 1, Diameter: the value is empty."},
        {"four extractors", [](ProjectData& p) { p.compartment.updExtractors = 4; },
         "Compartment page, Smoke Extractors: 4 is out of range: it must be a whole number from 0 to 3."},
        // Layers page: the boundary stores.
        {"a floor without layers", [](ProjectData& p) { p.stores.WallLayers[5] = {}; },
         "Layers page, Floor: the boundary has no layers."},
        {"a layer without conductivity", [](ProjectData& p) { p.stores.WallLayers[4][0][3] = kEmpty; },
         "Layers page, Ceiling, Layer 1, Conductivity: the value is empty."},
        {"a negative thickness past the first layer",
         [](ProjectData& p) {
             // The first layer of the wall stays valid, so this row fails if the check looks at
             // the first layer alone.
             p.stores.WallLayers[1][1] = test::TypedLayer("Plaster", "-2", "1200", "0.5", "1000", "0.9", "0.9");
         },
         "Layers page, Wall 2, Layer 2, Thickness: -2 is out of range: it must be greater than 0 and at most 1000 cm."},
        {"an emissivity above 1", [](ProjectData& p) { p.stores.WallLayers[2][0][6] = Text("1.2"); },
         "Layers page, Wall 3, Layer 1, Rel Emissivity Cold Surface: 1.2 is out of range: it must be from 0 to 1."},
        {"a unit mass the run log cannot print",
         [](ProjectData& p) { p.stores.WallLayers[4][0][2] = Text("1000000000"); },
         "Layers page, Ceiling, Layer 1, Unit mass: 1000000000 is out of range: it must be greater than 0 and at most "
         "1000000."},
        {"a layer too thin for its elements", [](ProjectData& p) { p.stores.WallLayers[0][0][1] = Text("0.0005"); },
         "Layers page, Wall 1, Layer 1, Thickness: the layer is too thin to be split into 7 elements of at least "
         "0.0001 cm."},
        {"a wall length of 0",
         [](ProjectData& p) {
             // Only the first four lengths belong to walls. The zeros in the last two places are
             // unused, and the refusal must name Wall 2.
             p.compartment.optCompartment = 1;
             p.compartment.txtAnyCompartment = {QStringLiteral("30"), QStringLiteral("4"), QStringLiteral("3")};
             p.stores.WallLengths = {5.0F, 0.0F, 5.0F, 6.0F, 0.0F, 0.0F};
         },
         "Layers page, Wall 2, Wall Length: 0 is out of range: it must be greater than 0 and at most 1000 m."},
        {"a soffit below the sill",
         [](ProjectData& p) { p.stores.WallOpenings[0][0] = test::Opening(2.0F, 1.0F, 1.0F, 0, 1); },
         "Layers page, Wall 1, Opening 1, Soffit Height Hs: 1 is not above the sill height 2."},
        {"a soffit above the height under a flat ceiling",
         [](ProjectData& p) { p.stores.WallOpenings[0][0] = test::Opening(0.0F, 3.5F, 1.0F, 0, 1); },
         "Layers page, Wall 1, Opening 1, Soffit Height Hs: 3.5 m is above the compartment's height of 3 m; lower "
         "the soffit or raise the Height on the Compartment page."},
        {"a sill below the floor",
         [](ProjectData& p) { p.stores.WallOpenings[0][0] = test::Opening(-0.5F, 2.0F, 1.0F, 0, 1); },
         "Layers page, Wall 1, Opening 1, Sill Height Hi: -0.5 m is below the floor; raise the sill to 0 m or more."},
        {"an opening without its variation", [](ProjectData& p) { p.stores.WallOpenings[0][0][3] = kEmpty; },
         "Layers page, Wall 1, Opening 1, Variation: the value is empty."},
        {"an unknown variation", [](ProjectData& p) { p.stores.WallOpenings[0][0][3] = StoreCell::Integer(7); },
         "Layers page, Wall 1, Opening 1, Variation: 7 is out of range: it must be a whole number from 0 to 4."},
        {"an adiabatic flag of 0.5", [](ProjectData& p) { p.stores.WallOpenings[0][0][4] = StoreCell::Double(0.5); },
         "Layers page, Wall 1, Opening 1, Adiabatic: 0.5 is neither 0 nor 1."},
        {"a group of 2.5 openings",
         [](ProjectData& p) {
             // The text "2.5" is a number, so the refusal has to come from the rule for whole
             // numbers and not from the reading of the text.
             p.stores.HorzGroupCount = 1;
             p.stores.HorzOpenings[0] = {Text("1"), Text("2.5"), StoreCell::Integer(0)};
         },
         "Layers page, Ceiling, Group 1, Number of Openings: 2.5 is out of range: it must be a whole number from 1 "
         "to 9999."},
        {"four groups of horizontal openings", [](ProjectData& p) { p.stores.HorzGroupCount = 4; },
         "Layers page, Ceiling, Equal Diameter Groups: 4 is out of range: it must be a whole number from 0 to 3."},
        // Parameters page.
        {"an empty initial temperature",
         [](ProjectData& p) { p.parameters.txtParameters[document::parameter::kInitialTemperature].clear(); },
         "Parameters page, Initial Temperature: the value is empty."},
        {"a trailing sign",
         [](ProjectData& p) {
             // A reader that stops at the first character it cannot use would take this as 3600.
             // The whole text has to be a number.
             p.parameters.txtParameters[document::parameter::kEndOfCalculation] = QStringLiteral("3600-");
         },
         "Parameters page, End of Calculation: \"3600-\" is not a number."},
        {"a maximum time step of 0",
         [](ProjectData& p) {
             // The lower end of this range is open: 0 itself is refused.
             p.parameters.txtParameters[document::parameter::kMaximumTimeStep] = QStringLiteral("0");
         },
         "Parameters page, Maximum Time Step for Calculation: 0 is out of range: it must be greater than 0 and at most "
         "1000000 s."},
        {"a maximum time step closer than the result rows keep their times",
         [](ProjectData& p) {
             // The value 0.05 is greater than 0 and so passes the range of the row above, but not
             // this second rule. With times kept to 0.1 s, a row at 0.15 s would fall on the time
             // of the row at 0.1 or at 0.2 s. Both steps are set, and the message expected is the
             // one for the maximum time step.
             p.parameters.txtParameters[document::parameter::kMaximumTimeStep] = QStringLiteral("0.05");
             p.parameters.txtParameters[document::parameter::kPrintingStep] = QStringLiteral("0.05");
         },
         "Parameters page, Maximum Time Step for Calculation: it must be at least 0.1 s: the zone results keep their "
         "times to 0.1 s, so closer rows could not be told apart."},
        {"a radiation through closed openings above 1",
         [](ProjectData& p) {
             // The upper end belongs to the range, so 1 would be taken and 1.5 is not.
             p.parameters.txtParameters[document::parameter::kClosedRadiation] = QStringLiteral("1.5");
         },
         "Parameters page, Radiation Through Closed Openings: 1.5 is out of range: it must be greater than 0 and at "
         "most 1."},
        {"a Bernoulli coefficient above 1",
         [](ProjectData& p) { p.parameters.txtParameters[document::parameter::kBernoulli] = QStringLiteral("1.2"); },
         "Parameters page, Bernoulli Coefficient: 1.2 is out of range: it must be greater than 0 and at most 1."},
        {"a percentage above 100", [](ProjectData& p) { p.parameters.msgBernoulli[1][1][1] = QStringLiteral("120"); },
         "Parameters page, Linear Variation, point 2, % of Total Openings: 120 is out of range: it must be greater "
         "than 0 and at most 100."},
        {"a time law without its time", [](ProjectData& p) { p.parameters.msgBernoulli[2][1][0].clear(); },
         "Parameters page, Time Dependent Openings, point 2, Time: the value is empty."},
        {"an empty opening temperature",
         [](ProjectData& p) { p.parameters.txtParameters[document::parameter::kOpeningTemperature].clear(); },
         "Parameters page, Temperature Dependent: the value is empty."},
        {"no air entrainment model", [](ProjectData& p) { p.parameters.cboParameters = -1; },
         "Parameters page, Air Entrained Model: no model is chosen."},
        // Fire page.
        {"a heat of combustion of 0",
         [](ProjectData& p) {
             // The value is stored among the parameters, but the message names the Fire page: the
             // prefix follows the page named to the user, not the structure that holds the value.
             p.parameters.txtParameters[document::parameter::kHeatOfCombustion] = QStringLiteral("0");
         },
         "Fire page, Combustion Heat of Fuel: 0 is out of range: it must be greater than 0 and at most 1000 MJ/kg."},
        {"an efficiency above 1",
         [](ProjectData& p) { p.parameters.txtParameters[document::parameter::kEfficiency] = QStringLiteral("1.1"); },
         "Fire page, Combustion Efficiency Factor: 1.1 is out of range: it must be greater than 0 and at most 1."},
        {"an empty stoichiometric coefficient",
         [](ProjectData& p) { p.parameters.txtParameters[document::parameter::kStoichiometric].clear(); },
         "Fire page, Stoichiometric Coefficient: the value is empty."},
        {"a fuel height below the floor", [](ProjectData& p) { p.fire.txtFuelHeight = QStringLiteral("-1"); },
         "Fire page, Fuel Height: -1 is out of range: it must be from 0 to 1000 m."},
        {"a fire elevation that is no number", [](ProjectData& p) { p.fire.txtFireElevation = QStringLiteral("abc"); },
         "Fire page, Fire Elevation: \"abc\" is not a number."},
        // The compartment is 3 m high: a fire at or above its ceiling has no plume in it.
        {"a fire elevation above the ceiling", [](ProjectData& p) { p.fire.txtFireElevation = QStringLiteral("50"); },
         "Fire page, Fire Elevation: 50 m is not below the compartment's height of 3 m; lower the Fire Elevation "
         "or raise the Height on the Compartment page."},
        {"a fire elevation at the ceiling", [](ProjectData& p) { p.fire.txtFireElevation = QStringLiteral("3"); },
         "Fire page, Fire Elevation: 3 m is not below the compartment's height of 3 m; lower the Fire Elevation "
         "or raise the Height on the Compartment page."},
        {"a print step beyond the end of calculation",
         [](ProjectData& p) {
             // This rule compares two boxes. The End of Calculation of the test project must stay
             // below 99999 for the row to work.
             p.parameters.txtParameters[document::parameter::kPrintingStep] = QStringLiteral("99999");
         },
         "Parameters page, Time Step for Printing Results: it must not be larger than the End of Calculation."},
        {"opening-law temperatures out of order",
         [](ProjectData& p) { p.parameters.msgBernoulli[1][2][0] = QStringLiteral("300"); },
         "Parameters page, Linear Variation, point 3, Temperature: it must be greater than the temperature of point "
         "2."},
        {"an end of calculation beyond the bound",
         [](ProjectData& p) {
             // The message repeats the text as it was typed, "1e9", and does not rewrite it as
             // 1000000000.
             p.parameters.txtParameters[document::parameter::kEndOfCalculation] = QStringLiteral("1e9");
         },
         "Parameters page, End of Calculation: 1e9 is out of range: it must be greater than 0 and at most 1000000 s."},
        {"a user fire time that is no number",
         [](ProjectData& p) {
             // The valid table has to be filled first; called after the change, UserFireOf would
             // write a good time over the bad one. The same order holds in the other rows that
             // spoil a point.
             UserFireOf(p, 4);
             p.fire.UserFireData[1][0] = Text("abc");
         },
         "Fire page, user fire table, point 2, Time: \"abc\" is not a number."},
        {"a user fire rate beyond the bound",
         [](ProjectData& p) {
             // The cell holds a number and not text, so this row shows that the range is applied
             // to stored numbers as well.
             UserFireOf(p, 4);
             p.fire.UserFireData[2][1] = StoreCell::Double(5000);
         },
         "Fire page, user fire table, point 3, RHR: 5000 is out of range: it must be from 0 to 999 MW."},
        {"no combustion model", [](ProjectData& p) { p.fire.cboCombustion = -1; },
         "Fire page, Combustion Model: no model is chosen."},
        {"an empty fire area", [](ProjectData& p) { p.fire.txtFireArea.clear(); },
         "Fire page, Max Fire Area: the value is empty."},
        {"an unknown growth rate", [](ProjectData& p) { p.fire.msgFireCurve1[1] = QStringLiteral("medium"); },
         "Fire page, Fire Growth Rate: \"medium\" is none of Slow, Medium, Fast and Ultra Fast."},
        {"an empty fire risk area", [](ProjectData& p) { p.fire.txtFRArea.clear(); },
         "Fire page, Fire Risk Area: the value is empty."},
        {"a fire risk area beyond the largest floor",
         [](ProjectData& p) { p.fire.txtFRArea = QStringLiteral("1000000000"); },
         "Fire page, Fire Risk Area: 1000000000 is out of range: it must be greater than 0 and at most 100000 "
         "m\u00b2."},
        {"a design fire of no duration",
         [](ProjectData& p) {
             // A fire load of 0.0000001 MJ/m² burns out within its first half second.
             p.fire.msgFireCurve1[3] = QStringLiteral("0.0000001");
             // One of the four accepted names, so the growth rate itself is not refused and the
             // row gets as far as the duration.
             p.fire.msgFireCurve1[1] = QStringLiteral("Ultra Fast");
         },
         "Fire page, design fire: The design fire lasts less than 1 s or longer than 32767 s."},
        {"a user fire beyond the engine's 5000 points", [](ProjectData& p) { UserFireOf(p, 5001); },
         "Fire page, user fire table: it holds more than 5000 points; the zone model reads at most 5000."},
        {"a user fire point without pyrolysis rate",
         [](ProjectData& p) {
             // The third point loses its mf while its other three cells stay valid, so the message
             // must name the column as well as the point.
             UserFireOf(p, 4);
             p.fire.UserFireData[2][2] = kEmpty;
         },
         "Fire page, user fire table, point 3, mf: the value is empty."},
        {"a user fire rate of heat release that is no number",
         [](ProjectData& p) {
             // A unit behind the number makes the text no number; it is not dropped.
             UserFireOf(p, 4);
             p.fire.UserFireData[1][1] = Text("1 MW");
         },
         "Fire page, user fire table, point 2, RHR: \"1 MW\" is not a number."},
        {"a typed user fire area beyond the floor",
         [](ProjectData& p) {
             // UserFireOf gives each point an area of 10, so only the 150 of point 3 is larger
             // than the floor of 30 m².
             UserFireOf(p, 3);
             p.fire.chkUser = 1;
             p.fire.UserFireData[2][3] = Text("150");
         },
         "Fire page, user fire table, point 3, Fire Area: 150 is larger than the floor area 30 m\u00b2; lower it or "
         "enlarge the floor on the Compartment page."},
        {"a user fire without points", [](ProjectData& p) { UserFireOf(p, 0); },
         "Fire page, user fire table: no point after the first has a fire area greater than 0."},
        {"a user fire that releases no heat",
         [](ProjectData& p) {
             // The areas stay at 10, so the fire passes the rule of the row above, that a point
             // after the first needs an area, and is refused for its heat alone. The loop runs
             // over the whole table, beyond the three points in use, which does no harm.
             UserFireOf(p, 3);
             for (auto& row : p.fire.UserFireData) {
                 row[1] = StoreCell::Double(0);
             }
         },
         "Fire page, user fire table: the Extended fire duration needs a point after the first with an RHR above "
         "0."},
        // The project file's name goes on the title line, which must stay one line.
        {"a project name with a line break", [](ProjectData& p) { p.ProjectName = QStringLiteral("two\nlines"); },
         "Project name: it holds a line break."},
    };
    return rows;
}

// Runs the writer once for each row, on a fresh project. The expectations do not stop the test, so
// one run reports each row that fails, by its name.
TEST_F(SolverInputRefusal, EachBadFieldIsNamedAndNoSolverInputIsLeft)
{
    // The numbers in the rows are typed with a point, so the locale is fixed and the result does
    // not depend on the machine.
    ScopedLocale locale(kPoint);
    for (const BadDocument& row : BadDocuments()) {
        ProjectData project = test::FlatOffice();
        project.ProjectFolder = Folder();
        // Has to come before the stale input is written: a row may change the project name, as the
        // one with the line break does, and the stale file must carry the name that the writer
        // will look for.
        row.spoil(project);
        WriteStaleInput(project.ProjectName);
        const SolverInputResult result = WriteSolverInput(project, test::Context());
        EXPECT_FALSE(result.written) << row.name;
        EXPECT_EQ(result.message.toStdString(), "Solver input not written. " + std::string(row.message)) << row.name;
        // An empty folder proves two things: the stale input was removed, and no new or
        // half-written file took its place. If the old one stayed, a later run could read it as if
        // it belonged to this document.
        EXPECT_EQ(Entries(), std::vector<std::string>()) << row.name;
        // The folder is emptied and made again after each row, so a file left by a failing row
        // cannot make the next rows fail too.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
}

// A number typed with "." where the locale's separator is "," is no number to the pages, and not
// to the writer either.
TEST_F(SolverInputRefusal, ANumberTypedInAnotherLocaleIsRefused)
{
    ScopedLocale locale(kComma);
    ProjectData project = test::FlatOffice();
    project.ProjectFolder = Folder();
    // The value 0.8 lies within the range of this box, greater than 0 and at most 1, so only the
    // separator can be the reason for the refusal.
    project.parameters.txtParameters[document::parameter::kClosedRadiation] = QStringLiteral("0.8");
    const SolverInputResult result = WriteSolverInput(project, test::Context());
    EXPECT_FALSE(result.written);
    // The typed text is quoted unchanged, and the refusal is "not a number" rather than a range,
    // so the point was not skipped to give 8.
    EXPECT_EQ(result.message.toStdString(),
              "Solver input not written. Parameters page, Radiation Through Closed Openings: \"0.8\" is not a number.");
    EXPECT_EQ(Entries(), std::vector<std::string>());
}

// The limits that the pages, the writer and the engine share: just beyond each bound, the page
// refuses the text in the words built from the limit, and the writer refuses the same value in the
// same words, naming the page.
struct SharedLimit {
    // Used only in the output of a failed expectation.
    const char* name;
    // Both ends must belong to the range, and a step of 1 must lead out of it: the test takes
    // `low` and `high` as good values, and `low` - 1 and `high` + 1 as bad ones. A limit with an
    // open end does not fit this table.
    platform::Bounds bounds;
    std::function<void(ProjectData&, const QString&)> spoil;         // the writer's project with the text
    std::function<void(const QString&, document::FieldCheck&)> page; // the page's check of it
    const char* field;                                               // as the page names it
    const char* where;                                               // as the writer adds to it
};

// The lambdas keep copies of the box numbers and helpers they use, so they stay valid after this
// function has returned.
std::vector<SharedLimit> SharedLimits()
{
    namespace limit = platform::solver_input_limit;
    using document::parameter::kInitialPressure;
    using document::parameter::kInitialTemperature;
    // Runs the page's check with one text under test and valid values in the other boxes, so that
    // a refusal can only come from that text. An empty `walls` stands for a rectangular
    // compartment, and other text for one of any shape with that number of walls.
    const auto compartment = [](const QString& walls, const QString& extractors, document::FieldCheck& check) {
        pages::CompartmentCheckInput in;
        in.rectangular = walls.isEmpty();
        in.rect = {QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QString()};
        in.any = {QStringLiteral("30"), walls, QStringLiteral("3")};
        in.types.fill(QStringLiteral("A"));
        // Each wall gets a length, so the largest number of walls passes as well as the smallest.
        in.lengths.fill(QStringLiteral("5"));
        in.extractors = extractors;
        // Each extractor gets a complete row for the same reason: at the upper bound of 3, three
        // rows are read.
        in.extractorRows.fill({QStringLiteral("2"), QStringLiteral("0.5"), QStringLiteral("1")});
        pages::CheckCompartment(in, check);
    };
    // Gives the page's check for one box of the Parameters page. The inner lambda must copy `box`,
    // which is gone once the outer call has returned.
    const auto parameter = [](std::size_t box) {
        return
            [box](const QString& text, document::FieldCheck& check) { pages::parameters::CheckBox(box, text, check); };
    };
    // The writer's half of the same pair: it puts the text in the box of the same number. A row
    // has to give one box number to both helpers, or it compares two different fields.
    const auto parameterOf = [](std::size_t box) {
        return [box](ProjectData& p, const QString& text) { p.parameters.txtParameters[box] = text; };
    };
    // The two count rows turn the text into an integer with toInt and toShort, which give 0 for
    // text that is no whole number. That works because these bounds are whole, so the values just
    // beyond them are whole too.
    return {
        {"walls", limit::kWallCount,
         [](ProjectData& p, const QString& text) {
             // The second box must get the text here, as it does in the page helper above, so that
             // both sides judge the number of walls.
             p.compartment.optCompartment = 1;
             p.compartment.txtAnyCompartment = {QStringLiteral("30"), text, QStringLiteral("3")};
         },
         [compartment](const QString& text, document::FieldCheck& check) {
             compartment(text, QStringLiteral("0"), check);
         },
         "Number of Walls", "Compartment page, "},
        {"smoke extractors", limit::kExtractorCount,
         [](ProjectData& p, const QString& text) { p.compartment.updExtractors = text.toInt(); },
         [compartment](const QString& text, document::FieldCheck& check) { compartment(QString(), text, check); },
         "Smoke Extractors", "Compartment page, "},
        {"groups of roof openings", limit::kRoofOpeningGroupCount,
         [](ProjectData& p, const QString& text) { p.stores.HorzGroupCount = text.toShort(); },
         [](const QString& text, document::FieldCheck& check) {
             pages::LayersCheckInput in;
             // One valid layer, so that the check has no reason to refuse the boundary itself and
             // the group count decides.
             in.layers[0] = {QStringLiteral("Concrete"), QStringLiteral("20"),  QStringLiteral("2300"),
                             QStringLiteral("1.6"),      QStringLiteral("900"), QStringLiteral("0.8"),
                             QStringLiteral("0.8")};
             in.horzEnabled = true;
             in.groupCountText = text;
             pages::CheckLayers(in, check);
         },
         "Equal Diameter Groups", "Layers page, Ceiling, "},
        {"openings of a group", limit::kOpeningsOfGroup,
         [](ProjectData& p, const QString& text) {
             // The writer takes the openings from the stores, so one group has to be counted
             // before its number of openings is checked.
             p.stores.HorzGroupCount = 1;
             p.stores.HorzOpenings[0] = {Text("0.01"), StoreCell::Text(text), StoreCell::Integer(0)};
         },
         [](const QString& text, document::FieldCheck& check) {
             // The page's check is handed the "Group 1, " part of the field name, which is why it
             // stands in `field`. The writer puts only the page and the boundary in front.
             pages::CheckHorzGroup({QStringLiteral("0.01"), text}, QStringLiteral("Group 1, "), check);
         },
         "Group 1, Number of Openings", "Layers page, Ceiling, "},
        {"initial temperature", limit::kInitialTemperature, parameterOf(kInitialTemperature),
         parameter(kInitialTemperature), "Initial Temperature", "Parameters page, "},
        {"initial pressure", limit::kInitialPressure, parameterOf(kInitialPressure), parameter(kInitialPressure),
         "Initial Pressure", "Parameters page, "},
    };
}

// Changing a limit moves both the values tried and the words expected, so this test needs no edit
// then. The literal texts in BadDocuments do: "a whole number from 1 to 4" is written out there.
TEST_F(SolverInputRefusal, EachSharedLimitIsRefusedInTheSameWordsByPageAndWriter)
{
    ScopedLocale locale(kPoint);
    for (const SharedLimit& row : SharedLimits()) {
        const std::string words = platform::RangeWords(row.bounds);
        // For the walls, with a range from 1 to 4, these are 0 and 5; for the extractors, from 0
        // to 3, they are -1 and 4.
        for (const double beyond : {row.bounds.low - 1.0, row.bounds.high + 1.0}) {
            // The same text goes to the page, to the writer and into the expected message, since
            // both refusals repeat the value.
            const QString text = QString::fromStdString(platform::GeneralText(beyond));
            const std::string expected =
                std::string(row.field) + ": " + text.toStdString() + " is out of range: it must be " + words + ".";
            document::FieldCheck page;
            // The page's refusal has no page name in it, so it is compared with `expected` alone.
            row.page(text, page);
            EXPECT_EQ(page.Refusal().toStdString(), expected) << row.name << " " << text.toStdString();

            // A new project for each value, so that the change made for one bound does not carry
            // over to the next.
            ProjectData project = test::FlatOffice();
            project.ProjectFolder = Folder();
            row.spoil(project, text);
            const SolverInputResult result = WriteSolverInput(project, test::Context());
            EXPECT_FALSE(result.written) << row.name;
            // The writer's message must be the page's own, with the fixed opening and `where` in
            // front and nothing else changed.
            EXPECT_EQ(result.message.toStdString(), "Solver input not written. " + std::string(row.where) + expected)
                << row.name << " " << text.toStdString();
        }
        // At each bound the page takes the value.
        for (const double at : {row.bounds.low, row.bounds.high}) {
            // A new check for each value keeps the result apart from the earlier ones. For the
            // walls, both 1 and 4 must be taken.
            document::FieldCheck page;
            row.page(QString::fromStdString(platform::GeneralText(at)), page);
            EXPECT_TRUE(page.Ok()) << row.name << " " << at << ": " << page.Refusal().toStdString();
        }
    }
}

// The path is built to be one byte too long but not one character too long, so a limit counted in
// characters would let it through. The scratch folder has to be short enough to leave room for a
// name.
TEST_F(SolverInputRefusal, ABasePathBeyondTheEnginesLimitIsRefused)
{
    ScopedLocale locale(kPoint);
    ProjectData project = test::FlatOffice();
    project.ProjectFolder = Folder();
    // Counted in the bytes of the file-system encoding: "é" takes two.
    const qsizetype folderBytes = QFile::encodeName(project.ProjectFolder).size();
    // The folder, the letters "a" and the two bytes of "é" add up to kLongestBasePath + 1, which
    // is 125 bytes. The folder's bytes include its closing slash.
    project.ProjectName = QString(kLongestBasePath - folderBytes - 1, QLatin1Char('a')) + QStringLiteral("\u00e9");
    // The limit is on the path without its extension: the ".DAT" is not counted.
    const QString basePath = project.ProjectFolder + project.ProjectName;
    const SolverInputResult result = WriteSolverInput(project, test::Context());
    EXPECT_FALSE(result.written);
    // The message counts the characters the user sees apart from the bytes the limit is on.
    EXPECT_EQ(result.message,
              QStringLiteral("Solver input not written. The path of the project, %1, is %2 characters long "
                             "and takes 125 bytes; the zone model takes at most 124 bytes (a letter outside "
                             "plain ASCII takes two or more). Save the project in a folder with a shorter "
                             "path or under a shorter name.")
                  .arg(basePath)
                  .arg(basePath.size()));
    // The path has as many characters as the limit has bytes, which shows that it was the two-byte
    // letter that went over. This holds only while the scratch folder's own path is plain ASCII.
    EXPECT_EQ(basePath.size(), 124);
    EXPECT_EQ(Entries(), std::vector<std::string>());

    // One byte less is written.
    project.ProjectName = QString(kLongestBasePath - folderBytes, QLatin1Char('a'));
    // An "a" now stands in place of the two-byte letter, which gives exactly 124 bytes: the limit
    // itself is still allowed.
    EXPECT_TRUE(WriteSolverInput(project, test::Context()).written);
}

// The writer does not create a missing folder. It reports the system's error, which has to reach
// the user together with the path.
TEST_F(SolverInputRefusal, AFolderThatCannotBeWrittenGivesTheWriteError)
{
    ScopedLocale locale(kPoint);
    ProjectData project = test::FlatOffice();
    project.ProjectFolder = Folder() + QStringLiteral("missing/");
    const SolverInputResult result = WriteSolverInput(project, test::Context());
    EXPECT_FALSE(result.written);
    // The expected text is built from `result.path`, so the path must be filled in on failure too.
    // The next expectation makes sure that it lies in the project's folder and is not empty.
    EXPECT_EQ(result.message, QStringLiteral("Error Write File 2: No such file or directory (%1)").arg(result.path));
    EXPECT_TRUE(result.path.startsWith(project.ProjectFolder)) << result.path.toStdString();
}

// The engine opens ".DAT" without regard to case: an input of another case is replaced, never
// joined by a second file that the engine might not be the one to open.
TEST_F(SolverInputRefusal, AnInputOfAnotherCaseIsReplaced)
{
    ScopedLocale locale(kPoint);
    ProjectData project = test::FlatOffice();
    project.ProjectFolder = Folder();
    WriteStaleInput(project.ProjectName);
    const SolverInputResult result = WriteSolverInput(project, test::Context());
    // An assertion and not an expectation, since the lines below read the file that a refusal
    // would not have written.
    ASSERT_TRUE(result.written) << result.message.toStdString();
    EXPECT_EQ(result.path, Folder() + QStringLiteral("flat.DAT"));
    // Exactly one file may remain, under the same name that the result reports.
    EXPECT_EQ(Entries(), std::vector<std::string>{"flat.DAT"});
    QFile file(result.path);
    // Opened without the text flag, so line ends are compared as they are on disk.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Equal to the bytes composed in memory, so nothing of the stale text is left in front of or
    // behind the new input. The comparison needs a composition that gives the same bytes each time
    // for the same project and context.
    EXPECT_EQ(file.readAll(), ComposeSolverInput(project, test::Context()).Bytes());
}

} // namespace
} // namespace fyrel::run::test
