#include "project_examples.h"
#include "tests/platform/test_locales.h"

#include "app/document/new_analysis.h"
#include "platform/services/locale_access.h"

#include <gtest/gtest.h>

namespace fyrel::document::test {
namespace {

using platform::FixedLocale;
using platform::ScopedLocale;

using platform::test::kComma;
using platform::test::kPoint;

SystemData Definitions()
{
    SystemData data;
    data.InsulationMaterialNames = {QStringLiteral("Board"), QStringLiteral("Spray")};
    data.ConvectionCoefficients = {35, 35, 30, 25, 25, 50};
    data.Emissivities = {0.5f, 0.5f, 0.7f, 0.7f, 0.7f, 0.7f};
    return data;
}

// The document of a new analysis after the given one, written out value by value.
ProjectData NewAnalysisAfter(const ProjectData& previous)
{
    ProjectData e;
    e.ProjectFolder = previous.ProjectFolder;
    // Choices that no step of the reset touches.
    e.strategy.optStrategy = previous.strategy.optStrategy;
    e.fire.optWater = previous.fire.optWater;
    e.fire.UserFirePoints = previous.fire.UserFirePoints;
    e.element.cboElement = previous.element.cboElement;
    e.element.cbok = previous.element.cbok;
    e.element.optzg = previous.element.optzg;

    const char* parameters[] = {"293", "100000", "0.8",  "400", "25",  "9", "7200",
                                "60",  "10",     "17.5", "0.8", "0.7", "1", "1.27"};
    for (std::size_t i = 0; i < 14; ++i) {
        e.parameters.txtParameters[i] = Typed(parameters[i]);
    }
    e.parameters.cboParameters = 1;
    for (std::size_t t = 0; t < 2; ++t) {
        e.parameters.msgBernoulli[t] = {{{QStringLiteral("20"), QStringLiteral("10")},
                                         {QStringLiteral("400"), QStringLiteral("50")},
                                         {QStringLiteral("500"), QStringLiteral("100")}}};
    }
    e.parameters.msgBernoulli[2][0] = {QStringLiteral("0"), QStringLiteral("5")};
    e.parameters.msgBernoulli[2][1] = {QStringLiteral("1200"), QStringLiteral("100")};
    e.fire.cboCombustion = 2;
    e.fire.optUser = 1;
    e.fire.txtFireElevation = QStringLiteral("0");
    e.fire.txtFuelHeight = QStringLiteral("0");
    e.fire.msgFireCurve2[0] = QStringLiteral("Description");
    e.strategy.txtStrategy = {QStringLiteral("500"), QStringLiteral("300"), Typed("0.2"), Typed("0.25")};
    e.compartment.txtAnyCompartment = {QString(), QStringLiteral("4"), QString()};
    e.heating.optHeating = 2;
    e.heating.txtHeating = {QStringLiteral("0"), QStringLiteral("30"), Typed("0.7")};
    e.steel.cboType = 0;
    e.steel.cboProfile = 0;
    e.steel.cboMaterial = 0;
    return e;
}

TEST(NewAnalysis, HoldsTheProgramDefaultsAndNothingOfThePreviousAnalysis)
{
    for (const FixedLocale* fixed : {&kPoint, &kComma}) {
        ScopedLocale locale(*fixed);
        for (ProjectData project : {RectangularDesignFire(), AnyShapeUserFire()}) {
            project.ProjectFolder = QStringLiteral("/projects/");
            project.ProjectName = QStringLiteral("hall");
            project.fire.optWater = 2;
            const ProjectData previous = project;
            const SystemData definitions = Definitions();

            ResetProjectData(project, {&definitions, true, {}});

            EXPECT_TRUE(project == NewAnalysisAfter(previous)) << previous.txtName.toStdString();
        }
    }
}

TEST(NewAnalysis, TakesTheUserDefaultsButKeepsTheFirePagesOwnCombustionValues)
{
    ScopedLocale locale(kComma);
    ProjectData project = RectangularDesignFire();
    const auto userDefaults = [](ProjectData& p) {
        p.parameters.txtParameters[document::parameter::kInitialTemperature] = QStringLiteral("300");
        p.parameters.txtParameters[document::parameter::kHeatOfCombustion] = QStringLiteral("20");
        p.parameters.txtParameters[document::parameter::kEfficiency] = QStringLiteral("0,9");
        p.parameters.cboParameters = 3;
        p.fire.cboCombustion = 0;
        p.parameters.msgBernoulli[0][0][0] = QStringLiteral("30");
    };
    ResetProjectData(project, {nullptr, false, userDefaults});

    EXPECT_EQ(project.parameters.txtParameters[document::parameter::kInitialTemperature], QStringLiteral("300"));
    EXPECT_EQ(project.parameters.txtParameters[document::parameter::kGammaMfi], QStringLiteral("1"));
    EXPECT_EQ(project.parameters.cboParameters, 3);
    EXPECT_EQ(project.parameters.msgBernoulli[0][0][0], QStringLiteral("30"));
    EXPECT_EQ(project.parameters.txtParameters[document::parameter::kHeatOfCombustion], QStringLiteral("17,5"));
    EXPECT_EQ(project.parameters.txtParameters[document::parameter::kEfficiency], QStringLiteral("0,8"));
    EXPECT_EQ(project.fire.cboCombustion, 2);
    // Without catalogue lists nothing is chosen from them.
    EXPECT_EQ(project.steel.cboType, -1);
    EXPECT_EQ(project.steel.cboMaterial, -1);
}

TEST(NewAnalysis, RestoringTheParametersLeavesAShortCombustionListAlone)
{
    ProjectData project;
    project.fire.cboCombustion = 0;
    RestoreParameters(project, 2);
    EXPECT_EQ(project.fire.cboCombustion, 0);
    RestoreParameters(project, 3);
    EXPECT_EQ(project.fire.cboCombustion, 2);
}

} // namespace
} // namespace fyrel::document::test
