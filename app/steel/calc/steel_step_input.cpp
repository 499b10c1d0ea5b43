#include "app/steel/calc/steel_step_input.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/document/locale_numbers.h"
#include "app/document/value_bounds.h"
#include "app/steel/calc/profile_catalogue.h"
#include "app/steel/calc/steel_constants.h"
#include "app/steel/calc/yield_strength.h"

namespace fyrel::steel {

namespace {

using Heating = document::HeatingPage;

// Option indexes of the pages.
constexpr int kUserDefinedSection = 1;
constexpr int kAnalyses = 4;

// Reads text boxes as numbers and keeps the first one that holds none.
class TextNumbers {
public:
    // `what` names the box for the user: "convection coefficient of the heating page". A number
    // outside `values` is refused as well: a project file can hold what the page would not take.
    float Read(const QString& text, const std::string& what, const document::ValueRange& values = document::range::kAny)
    {
        const float value = document::ParseNumber(text);
        if (!document::IsValidNumber(text) || !std::isfinite(value)) {
            Fault(std::string("The ") + what + " is not a number: \"" + text.toStdString() + "\".");
            return 0;
        }
        if (!document::InRange(value, values)) {
            Fault(std::string("The ") + what + " is out of range: \"" + text.toStdString() + "\"; it must be "
                  + document::RangeWords(values).toStdString() + ".");
            return 0;
        }
        return value;
    }

    // An empty box reads 0.
    float ReadOrZero(const QString& text, const std::string& what, const document::ValueRange& values)
    {
        return text.isEmpty() ? 0.0F : Read(text, what, values);
    }

    const std::string& Fault() const { return fault_; }

private:
    void Fault(std::string message)
    {
        if (fault_.empty()) {
            fault_ = std::move(message);
        }
    }

    std::string fault_;
};

// The protection properties of the grid: with temperature-dependent properties every row down to
// the first empty one, otherwise the first row alone, whose greyed temperature cell is not read. A
// project file can hold cells that the grid's check would not take, so each is read as a typed box.
std::vector<ProtectionRow> ProtectionTable(const document::SteelPage& steel, TextNumbers& numbers)
{
    static constexpr std::array<const char*, document::kProtectionColumns> kCells{
        "temperature", "unit mass", "specific heat", "thermal conductivity"};
    const bool temperatureDependent = steel.optProtection == document::SteelPage::kProtectionTemperatureDependent;
    std::vector<ProtectionRow> table;
    for (std::size_t row = 0; row < steel.msgProtection.size(); ++row) {
        const auto& cells = steel.msgProtection[row];
        const bool empty = std::all_of(cells.begin(), cells.end(), [](const QString& c) { return c.isEmpty(); });
        if (empty) {
            break;
        }
        std::array<float, document::kProtectionColumns> value{};
        for (std::size_t col = temperatureDependent ? 0 : 1; col < cells.size(); ++col) {
            value[col] = numbers.Read(cells[col],
                                      std::string(kCells[col]) + " of row " + std::to_string(row + 1)
                                          + " of the protection table of the steel profile page",
                                      document::range::kProtectionRanges[col]);
        }
        table.push_back({value[0], value[1], value[2], value[3]});
        if (!temperatureDependent) {
            break;
        }
    }
    // The rows give the properties as a function of temperature in the order they were typed; the
    // interpolation walks them upwards.
    std::stable_sort(table.begin(), table.end(),
                     [](const ProtectionRow& a, const ProtectionRow& b) { return a.temperature < b.temperature; });
    return table;
}

} // namespace

MomentDiagram DiagramOf(const document::MomentDiagram& d)
{
    return {d.LoadIndex, d.DiagramIndex, d.M1, d.M2, d.M};
}

std::filesystem::path ProjectBasePath(const document::ProjectData& project)
{
    return std::filesystem::path(QFile::encodeName(project.ProjectFolder + project.ProjectName).toStdString());
}

Exposure ChosenExposure(const document::SteelPage& steel)
{
    return steel.optExposure == 0 ? Exposure::FourSides : Exposure::ThreeSides;
}

Encasement ChosenEncasement(const document::SteelPage& steel)
{
    return steel.optEncasement == 0 ? Encasement::Contour : Encasement::Hollow;
}

bool IsProtected(const document::SteelPage& steel)
{
    return steel.optSection != 0;
}

ChosenSection ReadChosenSection(const document::ProjectData& project, const std::filesystem::path& catalogue)
{
    const document::SteelPage& steel = project.steel;
    ChosenSection chosen;
    if (steel.optSteel == kUserDefinedSection) {
        chosen.message = "A user-defined section cannot be entered: choose a profile from the catalogue on the "
                         "steel profile page.";
        return chosen;
    }
    const std::vector<std::string> types = ReadProfileTypes(catalogue);
    if (types.empty()) {
        chosen.message = "The steel profile catalogue " + catalogue.string() + " cannot be read or lists no profile.";
        return chosen;
    }
    const auto type = static_cast<std::size_t>(steel.cboType);
    const std::vector<std::string> names = steel.cboType >= 0 && type < types.size()
                                               ? ReadProfileNames(catalogue, types[type])
                                               : std::vector<std::string>();
    const auto profile = static_cast<std::size_t>(steel.cboProfile);
    if (steel.cboProfile < 0 || profile >= names.size()) {
        chosen.message = "No profile of the catalogue is chosen on the steel profile page.";
        return chosen;
    }
    chosen.profileName = names[profile];
    const ProfileRow row = ReadProfile(catalogue, chosen.profileName);
    if (row.lookup == ProfileLookup::CatalogueUnreadable) {
        chosen.message = "The steel profile catalogue " + catalogue.string() + " cannot be read.";
    } else if (row.lookup != ProfileLookup::Found || !IsUsableSection(row.section)) {
        chosen.message = "The profile " + chosen.profileName + " has no usable section properties in the catalogue.";
    }
    chosen.section = row.section;
    return chosen;
}

SteelTemperatureJobBuild BuildSteelTemperatureJob(const document::ProjectData& project,
                                                  const std::filesystem::path& catalogue)
{
    SteelTemperatureJobBuild build;
    const int option = project.heating.optHeating;
    if (option < 0 || option >= document::HeatingPage::kOptionCount) {
        build.message = "No heating is chosen on the heating page.";
        return build;
    }
    const ChosenSection chosen = ReadChosenSection(project, catalogue);
    if (!chosen.message.empty()) {
        build.message = chosen.message;
        return build;
    }

    SteelTemperatureJob& job = build.job;
    job.basePath = ProjectBasePath(project);
    job.option = static_cast<HeatingOption>(option);
    const bool localised = job.option == HeatingOption::LocalisedFire || job.option == HeatingOption::MaximumOfBoth;
    const bool protectedSection = IsProtected(project.steel);
    const auto& heating = project.heating.txtHeating;
    const auto& parameters = project.parameters.txtParameters;

    TextNumbers numbers;
    namespace range = document::range;
    const float convection = numbers.Read(heating[Heating::kConvection], "convection coefficient of the heating page",
                                          range::kHeatingRanges[Heating::kConvection]);
    // The resultant emissivity heats an unprotected member and balances the localised fire's flux.
    const float emissivity = !protectedSection || localised
                                 ? numbers.Read(heating[Heating::kEmissivity], "emissivity of the heating page",
                                                range::kHeatingRanges[Heating::kEmissivity])
                                 : 0.0F;
    job.heating.endTime = numbers.Read(parameters[document::parameter::kEndOfCalculation],
                                       "end of calculation of the parameters page", range::kDuration);
    job.heating.printStep = numbers.Read(parameters[document::parameter::kPrintingStep],
                                         "printing time step of the parameters page", range::kDuration);
    if (job.option != HeatingOption::HotZone) {
        // The time-0 row of the gas temperature file.
        job.initialTemperature = numbers.Read(parameters[document::parameter::kInitialTemperature],
                                              "initial temperature of the parameters page");
    }
    if (localised) {
        job.localised.ceilingHeight =
            numbers.Read(project.compartment.HeightText(), "height of the compartment page", range::kLength);
        job.localised.fireElevation =
            numbers.Read(project.fire.txtFireElevation, "fire elevation of the fire page", range::kElevation);
        job.localised.distance = numbers.ReadOrZero(
            heating[Heating::kDistance], "distance between the fire axis and the profile on the heating page",
            range::kHeatingRanges[Heating::kDistance]);
        job.localised.convection = convection;
        job.localised.emissivity = emissivity;
    }

    job.heating.sectionFactor = SectionFactor(chosen.section, protectedSection, ChosenExposure(project.steel),
                                              ChosenEncasement(project.steel), ShadowFactorK(option));
    if (protectedSection) {
        ProtectedSection protection;
        protection.thickness =
            numbers.Read(project.steel.txtThickness, "protection thickness of the steel profile page",
                         range::kProtectionThickness)
            / kMmPerM;
        protection.table = ProtectionTable(project.steel, numbers);
        job.heating.section = std::move(protection);
    } else {
        job.heating.section = UnprotectedSection{convection, emissivity};
    }
    build.message = numbers.Fault();
    return build;
}

MemberCheckBuild BuildMemberCheckInput(const document::ProjectData& project, const std::filesystem::path& catalogue)
{
    MemberCheckBuild build;
    const document::ElementPage& element = project.element;
    if (element.cboAnalysis < 0 || element.cboAnalysis >= kAnalyses) {
        build.message = "No analysis is chosen on the element page.";
        return build;
    }
    const std::vector<std::string_view> grades = SteelGrades();
    if (element.cboSteel < 0 || static_cast<std::size_t>(element.cboSteel) >= grades.size()) {
        build.message = "No steel grade is chosen on the element page.";
        return build;
    }
    const ChosenSection chosen = ReadChosenSection(project, catalogue);
    if (!chosen.message.empty()) {
        build.message = chosen.message;
        return build;
    }

    MemberCheckInput& in = build.input;
    build.profileName = chosen.profileName;
    in.analysis = static_cast<Analysis>(element.cboAnalysis);
    in.section = chosen.section;
    in.grade = std::string(grades[static_cast<std::size_t>(element.cboSteel)]);
    TextNumbers numbers;
    namespace range = document::range;
    in.gammaMfi = numbers.Read(project.parameters.txtParameters[document::parameter::kGammaMfi],
                               "partial factor of steel in fire of the parameters page", range::kGammaMfi);
    const auto bucklingLengths = [&] {
        in.bucklingLengthY =
            numbers.Read(element.txtBLength[0], "buckling length about the major axis (y - y) of the element page",
                         range::kBucklingLength);
        in.bucklingLengthZ =
            numbers.Read(element.txtBLength[1], "buckling length about the minor axis (z - z) of the element page",
                         range::kBucklingLength);
    };
    // The force and the moment that the resistance is divided by.
    switch (in.analysis) {
    case Analysis::Tension:
        in.axialForce =
            numbers.Read(element.txtNfid, "design axial force Nfi,d of the element page", range::kAxialForce);
        break;
    case Analysis::Compression:
        in.axialForce =
            numbers.Read(element.txtNfid, "design axial force Nfi,d of the element page", range::kAxialForce);
        bucklingLengths();
        break;
    case Analysis::Bending:
        in.bendingMoment =
            numbers.Read(element.txtMfid, "design moment Mfi,d of the element page", range::kBendingMoment);
        in.kappa1 = numbers.Read(element.txtk1, "adaptation factor kappa1 of the element page", range::kKappa1);
        in.kappa2 = numbers.Read(element.txtk2, "adaptation factor kappa2 of the element page", range::kKappa2);
        in.staticSystem = element.cboElement;
        break;
    case Analysis::BendingAndCompression:
        in.axialForce = numbers.Read(element.txtNMfi[0], "design axial force Nfi,d of the element page");
        in.momentY = numbers.Read(element.txtNMfi[1], "design moment My,fi,d of the element page");
        in.momentZ = numbers.Read(element.txtNMfi[2], "design moment Mz,fi,d of the element page");
        bucklingLengths();
        in.diagramY = DiagramOf(project.MomentDiagramY);
        in.diagramZ = DiagramOf(project.MomentDiagramZ);
        break;
    }
    build.message = numbers.Fault();
    return build;
}

} // namespace fyrel::steel
