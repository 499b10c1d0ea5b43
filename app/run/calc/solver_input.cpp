#include "app/run/calc/solver_input.h"

#include "app/document/locale_numbers.h"
#include "app/document/solver_field.h"
#include "app/run/calc/solver_input_composer.h"
#include "app/pages/compartment/calc/layers_check.h"
#include "app/pages/fire/calc/fire_info_check.h"
#include "app/pages/fire/calc/user_fire_table.h"
#include "app/pages/parameters/calc/parameters_check.h"
#include "platform/files/file_name.h"
#include "platform/files/general_text.h"
#include "platform/files/run_files.h"
#include "platform/files/whole_text_file.h"

#include <QFile>
#include <QLocale>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>

namespace fyrel::run {
namespace {

// Absolute zero as the engine counts it: its files give °C as K - 273.
constexpr double kCelsiusToKelvin = 273.0;
constexpr float kMegaToUnit = 1000000.0F; // MJ/kg to J/kg

// The capacities the main program fills and the engine holds.
namespace limit = platform::solver_input_limit;
constexpr int kMostExtractors = limit::kExtractors;
constexpr int kMostHorizontalGroups = limit::kRoofOpeningGroups;
constexpr int kMostWalls = limit::kWalls;

std::filesystem::path NativePath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString QtPath(const std::filesystem::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

} // namespace

FieldSource ParameterField(std::size_t index)
{
    // The combustion boxes sit on the fire page.
    const bool fire =
        index == parameter::kHeatOfCombustion || index == parameter::kEfficiency || index == parameter::kStoichiometric;
    const document::range::NamedRange& field = range::kParameterFields[index];
    return {Where(fire ? page::kFire : page::kParameters, QString::fromUtf8(field.caption)), field.values};
}

int SolverInputComposer::RoofOption() const
{
    const int roof = p_.compartment.optFlat;
    return roof == 0 || roof == 1 ? roof : 2;
}

int SolverInputComposer::HorizontalGroups() const
{
    if (!pages::CeilingTakesOpenings(IsRectangular(), RoofOption())) {
        return 0;
    }
    return std::clamp<int>(p_.stores.HorzGroupCount, 0, kMostHorizontalGroups);
}

int SolverInputComposer::PlannedBoundary::ElementCount() const
{
    int count = 0;
    for (const PlannedLayer& layer : layers) {
        count += layer.split.count + (layer.split.remainder ? 1 : 0);
    }
    return count;
}

SolverInput SolverInputComposer::Compose()
{
    Title();
    Head();
    Counts();
    CeilingAndFloor();
    Walls();
    Materials();
    Openings();
    Fire();
    OpeningLaws();
    ForcedVents();
    HorizontalVents();
    return {out_.Lines(), out_.Refusal()};
}

void SolverInputComposer::Title()
{
    QString title = p_.ProjectName;
    if (title.isEmpty()) {
        title = QLocale::system().toString(context_.today, QLocale::ShortFormat);
    }
    // The title must stay one line, or every later line would be read one line off.
    if (title.contains(QLatin1Char('\r')) || title.contains(QLatin1Char('\n'))) {
        out_.Refuse(QStringLiteral("Project name"), QStringLiteral("it holds a line break"));
    }
    out_.Header(title);
}

void SolverInputComposer::Head()
{
    using namespace range;
    const document::StrategyPage& s = p_.strategy;
    const auto& par = p_.parameters.txtParameters;

    // Group 1. The strategy page numbers the strategies the other way round.
    out_.Header(QStringLiteral(" iStrategy"));
    out_.Begin();
    out_.PutInteger(s.optStrategy == document::StrategyPage::kCombination ? 3
                    : s.optStrategy == document::StrategyPage::kTwoZones  ? 2
                                                                          : 1,
                    10);
    out_.End();

    // Group 2: the criteria temperatures in K, then the fire-area and the interface shares.
    FieldSource criteria[4];
    for (std::size_t i = 0; i < 4; ++i) {
        const document::range::NamedRange& named = range::kStrategyCriteria[i];
        criteria[i] = {Where(page::kStrategy, QString::fromUtf8(named.caption)), named.values};
    }
    out_.Header(QStringLiteral("     TFlashOver     rTFuelIgni   rPercAfionAf     rPercZsonH"));
    out_.Begin();
    for (std::size_t i : {0U, 1U}) {
        out_.PutDouble(out_.DoubleNumber(s.txtStrategy[i], criteria[i]) + kCelsiusToKelvin, 15, criteria[i].where);
    }
    out_.PutNumber(s.txtStrategy[3], criteria[3], 15);
    out_.PutNumber(s.txtStrategy[2], criteria[2], 15);
    out_.End();

    // Group 3.
    const document::CompartmentPage& c = p_.compartment;
    float floorArea = 0.0F;
    float height = 0.0F;
    QString floorWhere;
    QString heightWhere;
    if (IsRectangular()) {
        floorWhere = Where(page::kCompartment, QStringLiteral("Depth x Length"));
        heightWhere = Where(page::kCompartment, QStringLiteral("Height"));
        const float depth = out_.Number(c.txtRectCompartment[document::CompartmentPage::kRectDepth],
                                        {Where(page::kCompartment, QStringLiteral("Depth")), kLength});
        const float length = out_.Number(c.txtRectCompartment[document::CompartmentPage::kRectLength],
                                         {Where(page::kCompartment, QStringLiteral("Length")), kLength});
        floorArea = depth * length;
    } else {
        floorWhere = Where(page::kCompartment, QStringLiteral("Floor Area"));
        heightWhere = Where(page::kCompartment, QStringLiteral("Height"));
        floorArea = out_.Number(c.txtAnyCompartment[document::CompartmentPage::kAnyFloorArea], {floorWhere, kArea});
    }
    height = out_.Number(c.HeightText(), {heightWhere, kLength});
    height_ = height;
    floorArea_ = floorArea;
    out_.Header(QStringLiteral("   rAfloor        rHeight      zFireElev    rfuelheight"));
    out_.Begin();
    out_.PutSingle(out_.Single(floorArea, {floorWhere, kArea}), 10, floorWhere);
    out_.PutSingle(height, document::kHeightField, heightWhere);
    const QString elevationWhere = Where(page::kFire, QStringLiteral("Fire Elevation"));
    // The fire page's own check of the elevation against the height, in its words.
    document::FieldCheck elevationCheck;
    pages::fire::CheckFireElevation(p_.fire.txtFireElevation, c, elevationCheck);
    out_.RefuseChecked(page::kFire, elevationCheck);
    const float elevation = out_.Number(p_.fire.txtFireElevation, {elevationWhere, kElevation});
    out_.PutSingle(elevation, 15, elevationWhere);
    out_.PutNumber(p_.fire.txtFuelHeight, {Where(page::kFire, QStringLiteral("Fuel Height")), kElevation}, 15);
    out_.End();

    // Group 4: the effective heat of combustion, net heat times efficiency, in J/kg.
    out_.Header(QStringLiteral("      Tini      rPinitial           rDHc    repsilglass      rstoechO2"));
    out_.Begin();
    out_.PutNumber(par[parameter::kInitialTemperature], ParameterField(parameter::kInitialTemperature), 10);
    out_.PutNumber(par[parameter::kInitialPressure], ParameterField(parameter::kInitialPressure), 15);
    const FieldSource heat = ParameterField(parameter::kHeatOfCombustion);
    const float effectiveHeat = out_.Number(par[parameter::kHeatOfCombustion], heat)
                                * out_.Number(par[parameter::kEfficiency], ParameterField(parameter::kEfficiency));
    out_.PutSingle(out_.Single(effectiveHeat * kMegaToUnit, {heat.where, kPositive}), 15, heat.where);
    out_.PutNumber(par[parameter::kClosedRadiation], ParameterField(parameter::kClosedRadiation), 15);
    out_.PutNumber(par[parameter::kStoichiometric], ParameterField(parameter::kStoichiometric), 15);
    out_.End();

    // Group 5.
    out_.Header(QStringLiteral(" xtimestep      printstep        timemax"));
    out_.Begin();
    out_.PutNumber(par[parameter::kMaximumTimeStep], ParameterField(parameter::kMaximumTimeStep), 10);
    out_.PutNumber(par[parameter::kPrintingStep], ParameterField(parameter::kPrintingStep), 15);
    out_.PutNumber(par[parameter::kEndOfCalculation], ParameterField(parameter::kEndOfCalculation), 15);
    out_.End();
    // A step beyond the end of the calculation, as the parameters page refuses it.
    document::FieldCheck steps;
    pages::parameters::CheckTimeSteps(par, steps);
    out_.RefuseChecked(page::kParameters, steps);
}

void SolverInputComposer::Counts()
{
    const document::CompartmentPage& c = p_.compartment;
    if (IsRectangular()) {
        nbwall_ = kMostWalls;
    } else {
        // The text rounds to a whole number as the up-down control beside it takes it.
        const QString walls = Where(page::kCompartment, QStringLiteral("Number of Walls"));
        const double typed =
            out_.DoubleNumber(c.txtAnyCompartment[document::CompartmentPage::kAnyWalls], {walls, range::kAny});
        nbwall_ = static_cast<int>(std::clamp(platform::RoundHalfEven(typed), 0.0, 99.0));
        if (nbwall_ < 1 || nbwall_ > kMostWalls) {
            out_.Refuse(walls, document::CountRefusal(c.txtAnyCompartment[document::CompartmentPage::kAnyWalls],
                                                      limit::kWallCount));
            nbwall_ = std::clamp(nbwall_, 1, kMostWalls); // the stores hold four walls
        }
    }
    PlanBoundaries();
    nbopen_ = 0;
    for (int wall = 0; wall < nbwall_; ++wall) {
        for (const document::OpeningCells& opening : p_.stores.WallOpenings[static_cast<std::size_t>(wall)]) {
            nbopen_ += opening[document::opening::kSill].IsEmpty() ? 0 : 1;
        }
    }

    const document::FirePage& f = p_.fire;
    const bool designFire = f.optFireCurve == 0;
    const int firePoints = designFire ? 0 : std::max<int>(f.UserFirePoints, 0);
    if (firePoints > pages::fire::kUserFireMaxPoints) {
        out_.Refuse(Where(page::kFire, QStringLiteral("user fire table")),
                    QString::fromUtf8(pages::fire::kUserFireTooLongReason));
    }
    const int ceilingType = !IsRectangular() ? 0 : RoofOption() == 0 ? 0 : RoofOption() == 1 ? 2 : 1;
    if (f.cboCombustion < 0 || f.cboCombustion > 2) {
        out_.Refuse(Where(page::kFire, QStringLiteral("Combustion Model")), QStringLiteral("no model is chosen"));
    }
    const int entrainment = p_.parameters.cboParameters;
    if (entrainment < 0 || entrainment > 3) {
        out_.Refuse(Where(page::kParameters, QStringLiteral("Air Entrained Model")),
                    QStringLiteral("no model is chosen"));
    }
    const int extractors = c.updExtractors;
    if (extractors < 0 || extractors > kMostExtractors) {
        out_.Refuse(Where(page::kCompartment, QStringLiteral("Smoke Extractors")),
                    document::CountRefusal(QString::number(extractors), limit::kExtractorCount));
    }
    const int stored = p_.stores.HorzGroupCount;
    if (pages::CeilingTakesOpenings(IsRectangular(), RoofOption()) && (stored < 0 || stored > kMostHorizontalGroups)) {
        out_.Refuse(Where(page::kLayers, QStringLiteral("Ceiling, Equal Diameter Groups")),
                    document::CountRefusal(QString::number(stored), limit::kRoofOpeningGroupCount));
    }
    const int groups = HorizontalGroups();

    out_.Header(QStringLiteral(
        "  iceiling    ifloor    nbwall     nbmat    nbopen      irmf   nbptrmf iceiltype     icomb   iairent "
        "nbsmokeext nbHVgroup iExtPrint"));
    out_.Begin();
    for (int value :
         {1, 1, nbwall_, static_cast<int>(materials_.layerOfMaterial.size()), nbopen_, designFire ? 0 : 1, firePoints,
          ceilingType, f.cboCombustion, entrainment + 1, extractors, groups, int{p_.parameters.chkParameters}}) {
        out_.PutInteger(value, 10);
    }
    out_.End();
}

QByteArray SolverInput::Bytes() const
{
    QByteArray bytes;
    for (const std::string& line : lines) {
        bytes += QByteArray::fromStdString(line);
        bytes += "\r\n";
    }
    return bytes;
}

SolverInput ComposeSolverInput(const document::ProjectData& project, const SolverInputContext& context)
{
    return SolverInputComposer(project, context).Compose();
}

SolverInputResult WriteSolverInput(const document::ProjectData& project, const SolverInputContext& context)
{
    const QString basePath = project.ProjectFolder + project.ProjectName;
    const std::filesystem::path path = NativePath(basePath + QLatin1String(platform::result_file::kSolverInput));
    SolverInputResult result;
    // The name the engine will open: an existing file of another case is replaced, not joined.
    result.path = QtPath(platform::ResolveFileName(path));

    // The engine's limit is on the bytes of the encoded path: a letter outside ASCII takes more than one.
    const qsizetype bytes = QFile::encodeName(basePath).size();
    if (bytes > kLongestBasePath) {
        result.message =
            SolverInputLines::RefusalPrefix()
            + QStringLiteral("The path of the project, %1, is %2 characters long and takes %3 bytes; the zone "
                             "model takes at most %4 bytes (a letter outside plain ASCII takes two or more). "
                             "Save the project in a folder with a shorter path or under a shorter name.")
                  .arg(basePath)
                  .arg(basePath.size())
                  .arg(bytes)
                  .arg(kLongestBasePath);
    } else if (const SolverInput input = ComposeSolverInput(project, context); !input.refusal.isEmpty()) {
        result.message = input.refusal;
    } else if (const int error = platform::SaveTextFile(path, input.lines); error != 0) {
        // The file named, so that a folder that takes no file (read-only, gone) is found.
        result.message = QStringLiteral("Error Write File %1 (%2)")
                             .arg(QString::fromStdString(platform::DescribeError(error)), QtPath(path));
    } else {
        result.written = true;
        return result;
    }
    // A solver input of earlier data must not stay beside the project to be run instead.
    QFile::remove(result.path);
    return result;
}

} // namespace fyrel::run
