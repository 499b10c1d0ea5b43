#include "app/document/result_files.h"

#include "app/document/file_exists.h"
#include "platform/files/project_run_lock.h"
#include "platform/files/run_files.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>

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
const QString kRunLog = Bare(platform::result_file::kRunLog);
const QStringList kZoneResults = QStringList{kRunLog, Bare(platform::result_file::kSolverInput)} + kRunResults;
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

bool ZoneHeating(const ProjectData& project)
{
    const int heating = project.heating.optHeating;
    return heating >= 0 && heating <= HeatingPage::kLastZone;
}

std::filesystem::path NativePath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

} // namespace

ResultSets StaleResultSets(const ProjectData& project, const ConfirmedChanges& changes)
{
    if (project.ProjectName.isEmpty()) {
        return {};
    }
    ResultSets sets;
    sets.zone = changes.CompartmentDirty || changes.AnyWallChanged || changes.FireDirty || changes.StrategyDirty
                || changes.ParametersDirty;
    sets.steel = changes.SteelDirty || changes.HeatingDirty || (sets.zone && ZoneHeating(project));
    return sets;
}

ResultSets DeleteStaleResults(const ProjectData& project, const ConfirmedChanges& changes, ResultState& results)
{
    if (project.ProjectName.isEmpty()) {
        return {};
    }
    const ResultSets sets = StaleResultSets(project, changes);
    if (changes.SteelDirty || changes.HeatingDirty) {
        results.SteelResultsReady = false;
    }
    if (sets.zone) {
        results.ZoneResultsReady = false;
        if (!project.heating.Nominal()) {
            results.SteelResultsReady = false;
        }
    }
    if (!sets.Any() || DeleteResultSets(project.ProjectFolder + project.ProjectName, sets)) {
        return {};
    }
    return sets;
}

bool DeleteResultSets(const QString& basePath, const ResultSets& sets, RunLockHolder holder)
{
    platform::ProjectRunLock lock;
    if (holder == RunLockHolder::Deletion && !lock.Acquire(NativePath(basePath)) && lock.Failure().empty()) {
        return false;
    }
    const QString stem = basePath + QLatin1Char('.');
    const QString projectFile = stem + QStringLiteral("fyr");
    if (sets.zone) {
        DeleteSet(stem, kZoneResults, projectFile);
    }
    if (sets.steel) {
        DeleteSet(stem, kSteelResults, projectFile);
    }
    return true;
}

bool DeleteResultFiles(const QString& path)
{
    if (path.size() < 3) {
        return true;
    }
    const QString stem = path.left(path.size() - 3);
    platform::ProjectRunLock lock;
    if (!lock.Acquire(NativePath(stem.left(stem.size() - 1))) && lock.Failure().empty()) {
        return false;
    }
    DeleteSet(stem, kZoneResults, path);
    DeleteSet(stem, kSteelResults, path);
    return true;
}

bool ProjectRunUnderWay(const QString& basePath)
{
    return platform::RunUnderWay(NativePath(basePath));
}

QString RunUnderWayRefusal(const QString& projectFile, const QString& refused)
{
    return QStringLiteral("A zone run of %1 is under way in another copy of Fyrel. %2: wait for the end of that run, "
                          "then try again.")
        .arg(projectFile, refused);
}

QString RunLockUnavailable(const QString& projectFile, const QString& failure, const QString& goesOn)
{
    return QStringLiteral("The run lock of %1 cannot be taken in its folder (%2). %3: while it works, run, compute or "
                          "save this project in no other copy of Fyrel, or move the project to a local folder.")
        .arg(projectFile, failure, goesOn);
}

QString StaleResultsKeptText(const QString& projectFile, bool steelOnly)
{
    if (steelOnly) {
        return QStringLiteral("A zone run of %1 is under way in another copy of Fyrel. Your change is kept. It "
                              "concerns the steel only: the steel results no longer match it and are deleted when "
                              "that run has ended; the zone run's results stay.")
            .arg(projectFile);
    }
    return QStringLiteral("A zone run of %1 is under way in another copy of Fyrel. Your change is kept. The results "
                          "of that run no longer match it: they are deleted when that run has ended.")
        .arg(projectFile);
}

bool DeleteResultsBeforeRun(const ProjectData& project)
{
    const QString stem = project.ProjectFolder + project.ProjectName + QLatin1Char('.');
    const QString projectFile = stem + QStringLiteral("fyr");
    DeleteSet(stem, QStringList{kRunLog} + kRunResults, projectFile);
    if (!ZoneHeating(project)) {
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
