#include "project_examples.h"

#include "app/document/result_files.h"
#include "platform/files/project_run_lock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace fyrel::document::test {
namespace {

// The fixture folder holds a project "hall" with every kind of file beside it, some extensions
// in upper case as the engine writes them, some in both cases, and the files of a second project.
QStringList CopyFixtureFolder(const QTemporaryDir& target)
{
    const QDir source(ProjectFixture(QStringLiteral("results")));
    const QStringList names = source.entryList(QDir::Files, QDir::Name);
    for (const QString& name : names) {
        // Not QFile::copy, which waits for the disk at every file.
        WriteBytes(target.filePath(name), ReadBytes(source.filePath(name)));
    }
    return names;
}

QStringList Remaining(const QTemporaryDir& folder)
{
    return QDir(folder.path()).entryList(QDir::Files, QDir::Name);
}

QStringList Without(QStringList names, const QStringList& gone)
{
    for (const QString& name : gone) {
        EXPECT_TRUE(names.removeOne(name)) << name.toStdString();
    }
    return names;
}

const QStringList kZoneFiles = {QStringLiteral("hall.OUT"), QStringLiteral("hall.out"), QStringLiteral("hall.dat"),
                                QStringLiteral("hall.PRI"), QStringLiteral("hall.pwr"), QStringLiteral("hall.TCF"),
                                QStringLiteral("hall.mas")};
const QStringList kSteelFiles = {QStringLiteral("hall.NAT"), QStringLiteral("hall.nat"), QStringLiteral("hall.Stt")};

constexpr int kHotZone = 0;
constexpr int kLocalised = 1;
constexpr int kMaximum = 2;
constexpr int kIso = 3;
constexpr int kHydrocarbon = 5;

struct StaleCase {
    const char* name;
    bool untitled;
    ConfirmedChanges changes;
    int heating;
    QStringList gone;
    ResultState after;
};

TEST(StaleResults, DeletesWhatEachConfirmedChangeMadeStale)
{
    const StaleCase cases[] = {
        {"untitled project", true, {true, true, true, true, true, true, true}, kHotZone, {}, {true, true}},
        {"nothing changed", false, {}, kHotZone, {}, {true, true}},
        {"steel profile only", false, {.SteelDirty = true}, kHotZone, kSteelFiles, {true, false}},
        {"heating only", false, {.HeatingDirty = true}, kIso, kSteelFiles, {true, false}},
        {"fire with a nominal curve", false, {.FireDirty = true}, kIso, kZoneFiles, {false, true}},
        {"fire with the hydrocarbon curve", false, {.FireDirty = true}, kHydrocarbon, kZoneFiles, {false, true}},
        {"fire with hot-zone heating", false, {.FireDirty = true}, kHotZone, kZoneFiles + kSteelFiles, {false, false}},
        {"a boundary with localised heating",
         false,
         {.AnyWallChanged = true},
         kLocalised,
         kZoneFiles + kSteelFiles,
         {false, false}},
        {"compartment with the maximum of both",
         false,
         {.CompartmentDirty = true},
         kMaximum,
         kZoneFiles + kSteelFiles,
         {false, false}},
        {"strategy", false, {.StrategyDirty = true}, kIso, kZoneFiles, {false, true}},
        {"parameters", false, {.ParametersDirty = true}, kIso, kZoneFiles, {false, true}},
        {"parameters with no heating chosen", false, {.ParametersDirty = true}, -1, kZoneFiles, {false, false}},
        {"steel and fire with hot-zone heating",
         false,
         {.FireDirty = true, .SteelDirty = true},
         kHotZone,
         kZoneFiles + kSteelFiles,
         {false, false}},
    };
    for (const StaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QStringList all = CopyFixtureFolder(folder);
        ProjectData project;
        project.ProjectFolder = folder.path() + QLatin1Char('/');
        project.ProjectName = c.untitled ? QString() : QStringLiteral("hall");
        project.heating.optHeating = c.heating;
        ResultState results{true, true};

        DeleteStaleResults(project, c.changes, results);

        EXPECT_EQ(Remaining(folder), Without(all, c.gone));
        EXPECT_EQ(results.ZoneResultsReady, c.after.ZoneResultsReady);
        EXPECT_EQ(results.SteelResultsReady, c.after.SteelResultsReady);
    }
}

// While a run of the project holds its lock (another copy's, or this one's), nothing of its files
// goes: what the change made stale is returned as owed, and the flags are cleared all the same, so
// that no stale file is offered. Once the run has ended, the owed sets go.
TEST(StaleResults, TheFilesOfARunUnderWayStayAndAreOwed)
{
    QTemporaryDir folder;
    const QStringList all = CopyFixtureFolder(folder);
    ProjectData project;
    project.ProjectFolder = folder.path() + QLatin1Char('/');
    project.ProjectName = QStringLiteral("hall");
    project.heating.optHeating = kHotZone;
    ResultState results{true, true};
    const QString base = project.ProjectFolder + project.ProjectName;

    auto run = std::make_unique<platform::ProjectRunLock>();
    ASSERT_TRUE(run->Acquire(QFile::encodeName(base).toStdString()));
    const ResultSets owed = DeleteStaleResults(project, {.FireDirty = true}, results);
    EXPECT_TRUE(owed.zone);
    EXPECT_TRUE(owed.steel);
    EXPECT_FALSE(results.ZoneResultsReady);
    EXPECT_FALSE(results.SteelResultsReady);
    QStringList held = Remaining(folder);
    EXPECT_TRUE(held.removeOne(QStringLiteral("hall.lck")));
    EXPECT_EQ(held, all);
    EXPECT_FALSE(DeleteResultSets(base, owed));
    EXPECT_FALSE(DeleteResultFiles(base + QStringLiteral(".fyr")));
    EXPECT_EQ(Remaining(folder).size(), all.size() + 1);

    run.reset();
    EXPECT_TRUE(DeleteResultSets(base, owed));
    EXPECT_EQ(Remaining(folder), Without(all, kZoneFiles + kSteelFiles));
}

TEST(StaleResults, SavingOverAProjectDeletesEveryResultOfItsNameButNeverTheProjectFile)
{
    struct Case {
        const char* name;
        const char* path;
        QStringList gone;
    };
    const Case cases[] = {
        {"the project file", "hall.fyr", kZoneFiles + kSteelFiles},
        {"a project file named in upper case", "HALL.FYR", kZoneFiles + kSteelFiles},
        // A project file whose own extension is one of the set stays.
        {"a project file with a result extension", "hall.dat",
         Without(kZoneFiles + kSteelFiles, {QStringLiteral("hall.dat")})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QStringList all = CopyFixtureFolder(folder);
        DeleteResultFiles(folder.filePath(QString::fromUtf8(c.path)));
        EXPECT_EQ(Remaining(folder), Without(all, c.gone));
    }
}

} // namespace
} // namespace fyrel::document::test
