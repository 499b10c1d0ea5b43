#pragma once
// A named project for the steel steps: the document fixture read from its project file, saved as
// "house" in a scratch folder, with a member that every test starts from and changes as it needs.
// Without GoogleTest, so that the window tests use it too.

#include <QDir>
#include <QFile>
#include <QString>

#include <filesystem>
#include <stdexcept>

#include "app/document/locale_numbers.h"
#include "app/document/project_data.h"
#include "app/document/project_pages.h"
#include "app/document/project_reader.h"
#include "app/steel/calc/steel_step.h"
#include "app/steel/calc/steel_temperature_run.h"

namespace fyrel::steel::test {

// The profile catalogue that ships beside the program.
inline std::filesystem::path ShippedCatalogue()
{
    return std::filesystem::path(FYREL_DATA_DIR) / "Profiles.sys";
}

inline QString ProgramDataFolder()
{
    return QStringLiteral(FYREL_DATA_DIR);
}

// A number as the user types it in the locale in force ("0,7" where the comma is the separator).
inline QString Typed(double value)
{
    return document::FormatGeneral(value);
}

// The document of rect_design_fire.fyr, named `folder`/house, with an unprotected IPE 300
// (catalogue type 0, profile 10) of S 235 exposed on four sides and heated by `heating` with
// alpha_c 25 W/m2K and emissivity 0.7; 600 s of fire with a row every 60 s from 293 K; the fire
// 0.2 m above the floor of a room 3.2 m high; the element in tension, gamma_M,fi 1.
inline document::ProjectData StepProject(const QString& folder, steel::HeatingOption heating)
{
    document::ProjectData project;
    document::ProjectPages noPages;
    const QString fixture = QStringLiteral(FYREL_FIXTURES "/document/project/rect_design_fire.fyr");
    if (!document::ReadFile(project, fixture, noPages)) {
        throw std::runtime_error("the project fixture cannot be read");
    }
    project.ProjectFolder = QDir(folder).absolutePath() + QLatin1Char('/');
    project.ProjectName = QStringLiteral("house");

    document::SteelPage& steel = project.steel;
    steel.optSection = 0;
    steel.optSteel = 0;
    steel.cboType = 0;
    steel.cboProfile = 10;
    steel.optExposure = 0;
    steel.optEncasement = 0;

    project.heating.optHeating = static_cast<int>(heating);
    project.heating.txtHeating = {QStringLiteral("0"), QStringLiteral("25"), Typed(0.7)};

    auto& parameters = project.parameters.txtParameters;
    parameters[0] = QStringLiteral("293");
    parameters[6] = QStringLiteral("600");
    parameters[7] = QStringLiteral("60");
    parameters[12] = QStringLiteral("1");
    project.compartment.optCompartment = 0;
    project.compartment.txtRectCompartment[0] = Typed(3.2);
    project.fire.txtFireElevation = Typed(0.2);

    project.element.cboAnalysis = 0;
    project.element.cboSteel = 0;
    project.element.txtNfid = QStringLiteral("500");
    return project;
}

// The zone results of a heating fixture, copied beside the project as its ".pri".
inline void CopyZoneResults(const QString& folder, const char* fixture)
{
    const QString source = QStringLiteral(FYREL_FIXTURES "/steel/heating/") + QString::fromUtf8(fixture);
    if (!QFile::copy(source, QDir(folder).filePath(QStringLiteral("house.pri")))) {
        throw std::runtime_error("the zone result fixture cannot be copied");
    }
}

// The member heated by an hour of standard fire beside the project in `folder`: an unprotected
// IPE 300 passes 900 °C. True when ".stt" was written.
inline bool HeatByStandardFire(const QString& folder)
{
    document::ProjectData heated = StepProject(folder, steel::HeatingOption::Iso834);
    heated.parameters.txtParameters[document::parameter::kEndOfCalculation] = QStringLiteral("3600");
    return steel::ComputeSteelTemperature(heated, ShippedCatalogue()).ok;
}

// Sample members of the check, each an analysis of the element page with its actions.

// fy A / 10 = 235 x 53.81 / 10 = 1264.535 kN: half of it is the degree of utilisation 0.5.
inline void TensionAtHalfItsResistance(document::ProjectData& p)
{
    p.element.cboAnalysis = 0;
    p.element.txtNfid = Typed(632.2675);
}

inline void CompressionOver300Centimetres(document::ProjectData& p)
{
    p.element.cboAnalysis = 1;
    p.element.txtNfid = QStringLiteral("200");
    p.element.txtBLength = {QStringLiteral("300"), QStringLiteral("300")};
}

// A distributed load on a simple beam, the moment as the element page computes it.
inline void BendingOf80KilonewtonMetres(document::ProjectData& p)
{
    p.element.cboAnalysis = 2;
    p.element.txtMfid = QStringLiteral("80");
    p.element.txtk1 = QStringLiteral("1");
    p.element.txtk2 = QStringLiteral("1");
    p.element.cboElement = 1;
}

// N 100 kN with My 30 kNm from lateral loads, both diagrams defined.
inline void BendingAndCompression(document::ProjectData& p)
{
    p.element.cboAnalysis = 3;
    p.element.txtNMfi = {QStringLiteral("100"), QStringLiteral("30"), QStringLiteral("0")};
    p.element.txtBLength = {QStringLiteral("300"), QStringLiteral("300")};
    p.MomentDiagramY = {0, 1, 0, 0, 30};
    p.MomentDiagramZ = {0, 1, 0, 0, 0};
}

// An IPE 600 of S 460 M in compression: its web is Class 4.
inline void Class4InCompression(document::ProjectData& p)
{
    CompressionOver300Centimetres(p);
    p.steel.cboProfile = 17;
    p.element.cboSteel = 5;
    p.element.txtNfid = QStringLiteral("100");
}

} // namespace fyrel::steel::test
