#include "solver_input_examples.h"
#include "solver_input_read_back.h"

#include "app/document/locale_numbers.h"
#include "app/document/opening_law_check.h"
#include "app/document/value_bounds.h"
#include "app/pages/compartment/calc/layers_check.h"
#include "app/run/calc/solver_input.h"
#include "engine/list_reader.h"
#include "platform/files/general_text.h"
#include "platform/services/locale_access.h"
#include "tests/platform/scratch_folder.h"
#include "tests/platform/test_locales.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// Every number that reaches the solver input as the user typed it, followed from the page's check
// through the writer to the engine's own reader: whatever text the page accepts, the run starts
// and the engine reads the value the page read, kept to single precision in the room its field has.

namespace fyrel::run::test {
namespace {

using document::ProjectData;
using document::StoreCell;
using engine::ModelInput;
using platform::FixedLocale;
using platform::ScopedLocale;
using platform::test::kComma;
using platform::test::kPoint;

namespace range = document::range;

struct TypedField {
    const char* name;
    document::ValueRange values;
    // The characters the field's text may take: its width, less the blank before it unless it
    // opens its line.
    int room;
    std::function<void(ProjectData&, const QString&)> type;
    std::function<double(const ModelInput&)> read;
};

StoreCell Cell(const QString& text)
{
    return StoreCell::Text(text);
}

// A user fire of three points whose third is the one typed into.
void ThreePointFire(ProjectData& p)
{
    p.fire.optFireCurve = 1;
    p.fire.chkUser = 1;
    p.fire.UserFirePoints = 3;
    for (std::size_t j = 0; j < 3; ++j) {
        p.fire.UserFireData[j] = {StoreCell::Double(60.0 * static_cast<double>(j)), StoreCell::Double(1),
                                  StoreCell::Double(0.07), StoreCell::Double(10)};
    }
}

void OneExtractor(ProjectData& p, std::size_t column, const QString& text)
{
    p.compartment.updExtractors = 1;
    p.compartment.msgVentilation[0] = {Typed("2.5"), Typed("0.5"), Typed("1"), QStringLiteral("out")};
    p.compartment.msgVentilation[0][column] = text;
    // A fan stands in its room: the office is as high as a compartment can be, so that every
    // height the extractor's box takes lies within it.
    if (column == 0)
        p.compartment.txtRectCompartment[0] = Typed("1000");
}

// An opening of wall 1 typed on the layers page: sill, soffit, width. The office is 3 m high, its
// walls 5 m and 6 m long; the layers page holds an opening within the wall.
void TypedOpening(ProjectData& p, std::size_t column, const QString& text)
{
    document::OpeningCells cells = Opening(0.0F, 2.0F, 1.0F, 0, 1);
    cells[document::opening::kSill] = Cell(Typed("0"));
    cells[document::opening::kSoffit] = Cell(Typed("3"));
    cells[document::opening::kWidth] = Cell(Typed("1"));
    cells[column] = Cell(text);
    p.stores.WallOpenings[0] = {};
    p.stores.WallOpenings[0][0] = cells;
}

const std::vector<TypedField>& TypedFields()
{
    using namespace document;
    static const std::vector<TypedField> fields = {
        {"Strategy page, Fire Area (x Floor Area)", range::kStrategyCriteria[3].values, 14,
         [](ProjectData& p, const QString& t) { p.strategy.txtStrategy[3] = t; },
         [](const ModelInput& m) { return m.criteria.rPercAfionAf; }},
        {"Strategy page, Interface Height (x Compartment Height)", range::kStrategyCriteria[2].values, 14,
         [](ProjectData& p, const QString& t) { p.strategy.txtStrategy[2] = t; },
         [](const ModelInput& m) { return m.criteria.rPercZsonH; }},
        {"Compartment page, Extractor 1, Height", range::kExtractorColumns[0].values, 10,
         [](ProjectData& p, const QString& t) { OneExtractor(p, 0, t); },
         [](const ModelInput& m) { return m.forcedVents.at(0).zFV; }},
        {"Compartment page, Extractor 1, Diameter", range::kExtractorColumns[1].values, 9,
         [](ProjectData& p, const QString& t) { OneExtractor(p, 1, t); },
         [](const ModelInput& m) { return m.forcedVents.at(0).DiamFV; }},
        {"Compartment page, Extractor 1, Volume", range::kExtractorColumns[2].values, 9,
         [](ProjectData& p, const QString& t) { OneExtractor(p, 2, t); },
         [](const ModelInput& m) { return m.forcedVents.at(0).VFV; }},
        {"Parameters page, Stepwise Variation, point 1, %", OpeningLawRange(kStepwiseLaw, 0, 1), 10,
         [](ProjectData& p, const QString& t) { p.parameters.msgBernoulli[0][0][1] = t; },
         [](const ModelInput& m) { return m.laws.stepwise.ropper1; }},
        {"Parameters page, Stepwise Variation, point 3, %", OpeningLawRange(kStepwiseLaw, 2, 1), 9,
         [](ProjectData& p, const QString& t) { p.parameters.msgBernoulli[0][2][1] = t; },
         [](const ModelInput& m) { return m.laws.stepwise.ropper3; }},
        {"Parameters page, Linear Variation, point 2, %", OpeningLawRange(kLinearLaw, 1, 1), 9,
         [](ProjectData& p, const QString& t) { p.parameters.msgBernoulli[1][1][1] = t; },
         [](const ModelInput& m) { return m.laws.linear.ropper2; }},
        {"Parameters page, Linear Variation, point 3, Temperature",
         {400.0, false, range::kInfinity, true, nullptr},
         9,
         [](ProjectData& p, const QString& t) { p.parameters.msgBernoulli[1][2][0] = t; },
         [](const ModelInput& m) { return m.laws.linear.ropT3; }},
        {"Parameters page, Time Dependent Openings, point 1, %", OpeningLawRange(kTimeLaw, 0, 1), 10,
         [](ProjectData& p, const QString& t) { p.parameters.msgBernoulli[2][0][1] = t; },
         [](const ModelInput& m) { return m.laws.byTime.ropper1; }},
        {"Parameters page, Time Dependent Openings, point 2, Time", OpeningLawRange(kTimeLaw, 1, 0), 9,
         [](ProjectData& p, const QString& t) { p.parameters.msgBernoulli[2][1][0] = t; },
         [](const ModelInput& m) { return m.laws.byTime.roptime2; }},
        {"Parameters page, Temperature Dependent", range::kCelsius, 20,
         [](ProjectData& p, const QString& t) {
             p.parameters.txtParameters[document::parameter::kOpeningTemperature] = t;
         },
         [](const ModelInput& m) { return m.laws.ropT0; }},
        {"Layers page, Wall 1, Opening 1, Sill Height Hi",
         {0.0, true, 2.9, true, nullptr},
         10,
         [](ProjectData& p, const QString& t) { TypedOpening(p, opening::kSill, t); },
         [](const ModelInput& m) { return m.openings.at(0).rsill; }},
        {"Layers page, Wall 1, Opening 1, Soffit Height Hs",
         {0.0, false, 3.0, true, nullptr},
         9,
         [](ProjectData& p, const QString& t) { TypedOpening(p, opening::kSoffit, t); },
         [](const ModelInput& m) { return m.openings.at(0).rsoffit; }},
        {"Layers page, Wall 1, Opening 1, Width",
         {0.0, false, 5.0, true, nullptr},
         9,
         [](ProjectData& p, const QString& t) { TypedOpening(p, opening::kWidth, t); },
         [](const ModelInput& m) { return m.openings.at(0).rwidth; }},
        {"Layers page, Ceiling, Layer 1, Unit mass", range::kProperty, 10,
         [](ProjectData& p, const QString& t) { p.stores.WallLayers[4][0][layer::kThickness + 1] = Cell(t); },
         [](const ModelInput& m) { return m.materials.at(0).rho; }},
        {"Layers page, Ceiling, Layer 1, Conductivity", range::kProperty, 9,
         [](ProjectData& p, const QString& t) { p.stores.WallLayers[4][0][layer::kThickness + 2] = Cell(t); },
         [](const ModelInput& m) { return m.materials.at(0).rk; }},
        {"Fire page, user fire table, point 3, Time",
         {120.0, true, 1000000.0, true, nullptr},
         10,
         [](ProjectData& p, const QString& t) {
             ThreePointFire(p);
             p.fire.UserFireData[2][0] = Cell(t);
         },
         [](const ModelInput& m) { return m.fire.points.at(2).time; }},
        {"Fire page, user fire table, point 3, mf", range::kUserFireColumns[2].values, 14,
         [](ProjectData& p, const QString& t) {
             ThreePointFire(p);
             p.fire.UserFireData[2][2] = Cell(t);
         },
         [](const ModelInput& m) { return m.fire.points.at(2).rmf; }},
        {"Fire page, user fire table, point 3, Fire Area",
         {0.0, false, range::kFireArea.high, true, nullptr},
         14,
         [](ProjectData& p, const QString& t) {
             ThreePointFire(p);
             // A floor that every fire area of the column's range fits on.
             p.compartment.txtRectCompartment[document::CompartmentPage::kRectDepth] = Typed("1000");
             p.compartment.txtRectCompartment[document::CompartmentPage::kRectLength] = Typed("100");
             p.fire.UserFireData[2][3] = Cell(t);
         },
         [](const ModelInput& m) { return m.fire.points.at(2).rfArea; }},
    };
    return fields;
}

// Texts at the ends of what a page takes: the largest and the smallest values, the most digits,
// the longest text, an exponent, a sign; each typed with the locale's decimal separator. Each
// field takes those its own page check accepts.
std::vector<QString> ExtremeTexts(const document::ValueRange& values)
{
    std::vector<QString> texts = {Typed("0"),
                                  Typed("1"),
                                  Typed("1e-30"),
                                  Typed("1.17549435E-38"),
                                  Typed("0.3333333333333333"),
                                  Typed("0.0000123456789"),
                                  Typed("3.500000000001"),
                                  Typed("00000000000000000000000000002.5"),
                                  Typed("+12.75"),
                                  Typed("999.999999999999"),
                                  Typed("1E3"),
                                  Typed("123456.7890123"),
                                  Typed("99999.99999999"),
                                  Typed("999999.9999999"),
                                  Typed("5000.000000000001")};
    if (std::isfinite(values.high)) {
        texts.push_back(Typed(platform::GeneralText(values.high).c_str()));
    }
    std::erase_if(texts, [&](const QString& text) { return !document::IsTypedInRange(text, values); });
    return texts;
}

class SolverInputTypedValues : public platform::test::ScratchFolderTest {
protected:
    bool WriteAndRead(ProjectData project, ModelInput& model, std::string& message)
    {
        return test::WriteAndRead(std::move(project), folder_, model, message);
    }
};

TEST_F(SolverInputTypedValues, EveryTextAPageAcceptsRunsAndTheEngineReadsItsValue)
{
    for (const FixedLocale* fixed : {&kPoint, &kComma}) {
        ScopedLocale locale(*fixed);
        for (const TypedField& field : TypedFields()) {
            const std::vector<QString> texts = ExtremeTexts(field.values);
            ASSERT_GE(texts.size(), 6U) << field.name;
            for (const QString& text : texts) {
                const std::string what = std::string(field.name) + " = \"" + text.toStdString() + "\"";
                ProjectData project = FlatOffice();
                field.type(project, text);
                ModelInput model;
                std::string message;
                ASSERT_TRUE(WriteAndRead(project, model, message)) << what << "\n" << message;
                const float page = document::ParseNumber(text);
                const double read = field.read(model);
                // Seven significant digits where the field has room for them, else as many as it holds.
                const bool room = static_cast<int>(platform::GeneralText(page).size()) <= field.room;
                const double tolerance = std::fabs(static_cast<double>(page)) * (room ? 5e-7 : 5e-4);
                EXPECT_NEAR(read, static_cast<double>(page), tolerance) << what;
            }
        }
    }
}

// The number of openings of a group in the ceiling, an integer to the engine: every count the
// layers page takes, however it is typed.
TEST_F(SolverInputTypedValues, EveryCountOfHorizontalOpeningsThePageTakesRuns)
{
    ScopedLocale locale(kComma);
    for (const char* text : {"1", "9999", "00000000000000000003", "12,0", "7e2"}) {
        const QString typed = QString::fromLatin1(text);
        document::FieldCheck page;
        pages::CheckHorzGroup({Typed("1"), typed}, QStringLiteral("Group 1, "), page);
        if (!page.Ok()) {
            continue; // the page keeps it: it never reaches a run
        }
        ProjectData project = FlatOffice();
        project.stores.HorzGroupCount = 1;
        // Openings of 1 cm, so that even 9999 of them leave the ceiling some area.
        project.stores.HorzOpenings[0] = {Cell(Typed("0.01")), Cell(typed), StoreCell::Integer(0)};
        ModelInput model;
        std::string message;
        ASSERT_TRUE(WriteAndRead(project, model, message)) << text << "\n" << message;
        EXPECT_EQ(model.horizontalVentGroups.at(0).nbHV, static_cast<int>(document::ParseNumber(typed))) << text;
    }
}

// The ceiling's groups of openings are greyed under a pitched roof: they stay in the project but
// are not run, even when they would not fit the floor.
TEST_F(SolverInputTypedValues, GreyedRoofOpeningsAreNotRun)
{
    ScopedLocale locale(kPoint);
    for (const int roof : {0, 1, 2}) {
        ProjectData project = FlatOffice();
        project.compartment.optFlat = roof;
        project.compartment.txtRectCompartment[document::CompartmentPage::kRectCeiling] = Typed("1");
        project.stores.HorzGroupCount = 1;
        // Six openings of 1.5 m, 10.6 m² in all: within the floor of 30 m².
        project.stores.HorzOpenings[0] = {Cell(Typed("1.5")), Cell(Typed("6")), StoreCell::Integer(0)};
        ModelInput model;
        std::string message;
        ASSERT_TRUE(WriteAndRead(project, model, message)) << roof << "\n" << message;
        EXPECT_EQ(model.horizontalVentGroups.size(), roof == 0 ? 1U : 0U) << roof;
        // Beyond the floor: refused under the flat ceiling that runs them, left alone under a roof.
        project.stores.HorzOpenings[0][document::horz::kNumber] = Cell(Typed("20"));
        EXPECT_EQ(WriteAndRead(project, model, message), roof != 0) << roof << "\n" << message;
    }
}

// A number beyond single precision, either way, gets one answer on the page, in the writer and in
// the engine's reader, in the same words.
TEST_F(SolverInputTypedValues, BeyondSinglePrecisionIsRefusedAlikeEverywhere)
{
    ScopedLocale locale(kPoint);
    for (const char* text : {"1e-400", "1e400", "1e-50", "1e39"}) {
        const QString typed = QString::fromLatin1(text);
        const QString page = document::TypedRefusal(typed, range::kElevation);
        ASSERT_FALSE(page.isEmpty()) << text;
        ProjectData project = FlatOffice();
        OneExtractor(project, 0, typed);
        ModelInput model;
        std::string message;
        EXPECT_FALSE(WriteAndRead(project, model, message)) << text;
        EXPECT_EQ(message,
                  "Solver input not written. Compartment page, Extractor 1, Height: " + page.toStdString() + ".")
            << text;
    }
    // The engine's reader, given the same texts in a file made elsewhere, refuses them in the same words.
    double value = 0;
    EXPECT_EQ(engine::ReadListReal("1e-400", value), engine::RealReading::TooSmall);
    EXPECT_EQ(engine::ReadListReal("1e400", value), engine::RealReading::TooLarge);
}

} // namespace
} // namespace fyrel::run::test
