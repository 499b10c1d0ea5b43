#include "app/document/result_files.h"

#include "app/document/file_exists.h"
#include "platform/files/run_files.h"

#include <QFile>
#include <QFileInfo>

namespace fyrel::document {
namespace {

// An extension without its dot: the stems below end in one.
QString Bare(const char* extension)
{
    return QString::fromLatin1(extension).mid(1);
}

// What the engine writes of the zone results; with the run log and the solver input, what a zone
// input change makes stale.
const QStringList kRunResults = {Bare(platform::result_file::kZone), Bare(platform::result_file::kPower),
                                 Bare(platform::result_file::kTcf), Bare(platform::result_file::kMass)};
const QStringList kZoneResults = QStringList{QStringLiteral("out"), QStringLiteral("dat")} + kRunResults;
const QStringList kSteelResults = {Bare(platform::result_file::kGasTemperature),
                                   Bare(platform::result_file::kSteelTemperature)};

// Deletes the file of that name in every case the engine and the main program may have given it
// (".OUT" from the engine, ".out" from us), but never the project file.
void DeleteFile(const QString& name, const QString& projectFile)
{
    for (;;) {
        const QString found = ResolveName(name);
        if (!FileExists(found)) {
            return;
        }
        if (!projectFile.isEmpty()
            && QFileInfo(found).absoluteFilePath().compare(QFileInfo(projectFile).absoluteFilePath(),
                                                           Qt::CaseInsensitive)
                   == 0) {
            return;
        }
        if (!QFile::remove(found)) {
            return; // in use or no access: it stays
        }
    }
}

void DeleteSet(const QString& stem, const QStringList& extensions, const QString& projectFile)
{
    for (const QString& extension : extensions) {
        DeleteFile(stem + extension, projectFile);
    }
}

} // namespace

void DeleteStaleResults(const ProjectData& project, const ConfirmedChanges& changes, ResultState& results)
{
    if (project.ProjectName.isEmpty()) {
        return;
    }
    const QString stem = project.ProjectFolder + project.ProjectName + QLatin1Char('.');
    const QString projectFile = stem + QStringLiteral("fyr");
    if (changes.SteelDirty || changes.HeatingDirty) {
        results.SteelResultsReady = false;
        DeleteSet(stem, kSteelResults, projectFile);
    }
    if (!changes.CompartmentDirty && !changes.AnyWallChanged && !changes.FireDirty && !changes.StrategyDirty
        && !changes.ParametersDirty) {
        return;
    }
    results.ZoneResultsReady = false;
    const int heating = project.heating.optHeating;
    const bool zoneHeating = heating >= 0 && heating <= HeatingPage::kLastZone;
    const bool nominalCurve = heating > HeatingPage::kLastZone;
    if (!nominalCurve) {
        results.SteelResultsReady = false;
    }
    DeleteSet(stem, kZoneResults, projectFile);
    if (zoneHeating) {
        DeleteSet(stem, kSteelResults, projectFile);
    }
}

void DeleteResultFiles(const QString& path)
{
    if (path.size() < 3) {
        return;
    }
    const QString stem = path.left(path.size() - 3);
    DeleteSet(stem, kZoneResults, path);
    DeleteSet(stem, kSteelResults, path);
}

bool DeleteResultsBeforeRun(const ProjectData& project)
{
    const QString stem = project.ProjectFolder + project.ProjectName + QLatin1Char('.');
    const QString projectFile = stem + QStringLiteral("fyr");
    DeleteSet(stem, QStringList{QStringLiteral("out")} + kRunResults, projectFile);
    const int heating = project.heating.optHeating;
    if (heating < 0 || heating > HeatingPage::kLastZone) {
        return false;
    }
    DeleteSet(stem, kSteelResults, projectFile);
    return true;
}

void DeleteBrokenRunResults(const QString& basePath)
{
    DeleteSet(basePath + QLatin1Char('.'), kRunResults, QString());
}

} // namespace fyrel::document
