#include "app/document/new_analysis.h"

#include "app/document/locale_numbers.h"

namespace fyrel::document {
namespace {

// The combustion list offers all three models.
constexpr int kCombustionModels = 3;
constexpr int kExtendedFireDuration = 2;
constexpr int kHeskestad = 1;

// txtParameters(0) to (12): initial temperature K, initial pressure Pa, radiation through closed
// openings, temperature of the temperature-dependent openings °C, convection of the hot and the
// cold surfaces W/m²K, end of calculation s, printing step s, maximum step s, heat of combustion
// MJ/kg, combustion efficiency, Bernoulli coefficient, γM,fi.
constexpr double kParameterDefaults[] = {293, 100000, 0.8, 400, 25, 9, 7200, 60, 10, 17.5, 0.8, 0.7, 1};
// Opening laws: temperature °C or time s, and the percentage open.
constexpr double kTemperatureLaw[kBernoulliRows][2] = {{20, 10}, {400, 50}, {500, 100}};
constexpr double kTimeLaw[kTimeBernoulliRows][2] = {{0, 5}, {1200, 100}};

constexpr double kStrategyDefaults[] = {500, 300, 0.2, 0.25};

// The fire page's own values, set after the parameters: fire elevation and fuel height m, heat of
// combustion MJ/kg, combustion efficiency, stoichiometric coefficient.
constexpr double kHeatOfCombustion = 17.5;
constexpr double kCombustionEfficiency = 0.8;
constexpr double kStoichiometric = 1.27;

QString Text(double value)
{
    return document::FormatGeneral(value);
}

void InitFireCurve(ProjectData& project)
{
    FirePage& fire = project.fire;
    fire.msgFireCurve2[0] = QStringLiteral("Description");
    fire.optUser = 1; // "Only RHR"
    fire.txtFireElevation = Text(0);
    fire.txtFuelHeight = Text(0);
    project.parameters.txtParameters[parameter::kHeatOfCombustion] = Text(kHeatOfCombustion);
    project.parameters.txtParameters[parameter::kEfficiency] = Text(kCombustionEfficiency);
    project.parameters.txtParameters[parameter::kStoichiometric] = Text(kStoichiometric);
    fire.cboCombustion = kExtendedFireDuration;
}

void InitHeating(HeatingPage& heating, const SystemData* systemData)
{
    // The heating defaults are the definition data's entries for "maximum of both".
    heating.optHeating = HeatingPage::kMaximumOfBoth;
    heating.txtHeating[HeatingPage::kDistance] = Text(0);
    if (systemData != nullptr) {
        heating.txtHeating[HeatingPage::kConvection] =
            document::FormatGeneral(systemData->ConvectionCoefficients[HeatingPage::kMaximumOfBoth]);
        heating.txtHeating[HeatingPage::kEmissivity] =
            document::FormatGeneral(systemData->Emissivities[HeatingPage::kMaximumOfBoth]);
    }
}

void InitSteel(SteelPage& steel, const NewAnalysisSources& sources)
{
    steel.cboType = sources.profileTypesAvailable ? 0 : -1;
    steel.cboProfile = sources.profileTypesAvailable ? 0 : -1;
    const bool insulations = sources.systemData != nullptr && !sources.systemData->InsulationMaterialNames.isEmpty();
    steel.cboMaterial = insulations ? 0 : -1;
}

} // namespace

void RestoreParameters(ProjectData& project, int combustionListCount)
{
    ParametersPage& parameters = project.parameters;
    for (std::size_t i = 0; i < std::size(kParameterDefaults); ++i) {
        parameters.txtParameters[i] = Text(kParameterDefaults[i]);
    }
    parameters.cboParameters = kHeskestad;
    if (combustionListCount == kCombustionModels) {
        project.fire.cboCombustion = kExtendedFireDuration;
    }
    for (std::size_t table = 0; table < 2; ++table) {
        for (std::size_t row = 0; row < kBernoulliRows; ++row) {
            for (std::size_t column = 0; column < 2; ++column) {
                parameters.msgBernoulli[table][row][column] = Text(kTemperatureLaw[row][column]);
            }
        }
    }
    for (std::size_t row = 0; row < kTimeBernoulliRows; ++row) {
        for (std::size_t column = 0; column < 2; ++column) {
            parameters.msgBernoulli[2][row][column] = Text(kTimeLaw[row][column]);
        }
    }
}

void InitStrategy(StrategyPage& strategy)
{
    for (std::size_t i = 0; i < strategy.txtStrategy.size(); ++i) {
        strategy.txtStrategy[i] = Text(kStrategyDefaults[i]);
    }
}

void ResetProjectData(ProjectData& project, const NewAnalysisSources& sources)
{
    // Every text box, grid and check box emptied, every store and both diagrams cleared, the
    // rectangular floor with a flat roof (or four walls of any shape), the design fire, no
    // extractor and no horizontal group, the first analysis, grade, load and diagram, an
    // unprotected catalogue profile exposed on four sides: a fresh document holds exactly that.
    // What no step of the reset sets is carried over.
    ProjectData fresh;
    fresh.ProjectFolder = project.ProjectFolder;
    fresh.fire.optWater = project.fire.optWater;
    fresh.fire.UserFirePoints = project.fire.UserFirePoints;
    fresh.strategy.optStrategy = project.strategy.optStrategy;
    fresh.element.cboElement = project.element.cboElement;
    fresh.element.cbok = project.element.cbok;
    fresh.element.optzg = project.element.optzg;
    project = std::move(fresh);

    RestoreParameters(project, kCombustionModels);
    if (sources.loadUserParameters) {
        sources.loadUserParameters(project);
    }

    // The page initialisers, in the order the reset runs them; the fire page's own combustion
    // values replace what the parameters wrote.
    InitHeating(project.heating, sources.systemData);
    InitStrategy(project.strategy);
    InitFireCurve(project);
    InitSteel(project.steel, sources);
}

} // namespace fyrel::document
