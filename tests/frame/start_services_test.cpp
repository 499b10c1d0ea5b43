#include "app/frame/file_association.h"
#include "app/frame/calc/locale_check.h"
#include "app/frame/program_icon.h"
#include "app/frame/calc/project_path.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fyrel::frame::test {
namespace {

TEST(ProjectPathTest, CommandLineNamesTheProjectFile)
{
    struct Row {
        const char* name;
        QStringList arguments; // after the program
        QString folder;        // "" : no project
        QString project;
    };
    const Row rows[] = {
        {"no arguments", {}, "", ""},
        {"a project file", {"/Projects/house.fyr"}, "/Projects/", "house"},
        {"another extension names the project of the same name", {"/Projects/house.dat"}, "/Projects/", "house"},
        {"blanks in an unquoted path", {"/My", "Projects/old", "house.fyr"}, "/My Projects/", "old house"},
        {"relative to the current folder", {"sub/hall.fyr"}, "/home/engineer/projects/sub/", "hall"},
        {"a name without extension stays whole", {"/Projects/hall"}, "/Projects/", "hall"},
        {"nothing but the extension names nothing", {"/Projects/.fyr"}, "", ""},
    };
    for (const Row& row : rows) {
        const std::optional<ProjectPath> path = ParseCommandLine(QStringList{QStringLiteral("Fyrel")} + row.arguments,
                                                                 QStringLiteral("/home/engineer/projects"));
        if (row.folder.isEmpty()) {
            EXPECT_FALSE(path.has_value()) << row.name;
            continue;
        }
        ASSERT_TRUE(path.has_value()) << row.name;
        EXPECT_EQ(path->folder, row.folder) << row.name;
        EXPECT_EQ(path->name, row.project) << row.name;
        EXPECT_EQ(path->ProjectFile(), row.folder + row.project + ".fyr") << row.name;
    }
}

TEST(LocaleCheckTest, SeparatorsMustPairUp)
{
    struct Row {
        const char* name;
        platform::NumberSeparators separators;
        bool consistent;
    };
    const Row rows[] = {
        {"comma decimal, point thousands", {",", ".", ",", "."}, true},
        {"point decimal, comma thousands", {".", ",", ".", ","}, true},
        {"C locale: no money format", {".", "", "", ""}, true},
        {"decimal equals thousand", {".", ".", ".", ","}, false},
        {"monetary thousand differs from thousand", {",", ".", ",", " "}, false},
        {"monetary decimal differs from decimal", {",", ".", ".", "."}, false},
        {"monetary separators equal", {".", ",", ",", ","}, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(CheckLocale(row.separators), row.consistent) << row.name;
    }
}

TEST(FileAssociationTest, ExecLineStartsThisProgramWhateverItsFolderIsCalled)
{
    struct Row {
        QString program;
        QString exec;
    };
    const Row rows[] = {
        {"/opt/Fyrel/bin/Fyrel", R"("/opt/Fyrel/bin/Fyrel")"},
        {"/home/a b/Fyrel", R"("/home/a b/Fyrel")"},
        {R"(/home/x"y/$HOME/`id`/Fyrel)", R"("/home/x\\"y/\\$HOME/\\`id\\`/Fyrel")"},
        {R"(/home/back\slash/100%/Fyrel)", R"("/home/back\\\\slash/100%%/Fyrel")"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(DesktopExecProgram(row.program), row.exec) << row.program.toStdString();
    }
}

TEST(FileAssociationTest, WritesTheMimeTypeAndTheDesktopEntryOnce)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    bool updated = false;
    ASSERT_TRUE(RegisterFileType("fyr", "/opt/Fyrel/Fyrel", "Fyrel.File", home.path(), &updated));
    EXPECT_TRUE(updated);

    QFile mime(home.path() + "/mime/packages/Fyrel.File.xml");
    ASSERT_TRUE(mime.open(QIODevice::ReadOnly));
    const QByteArray types = mime.readAll();
    EXPECT_TRUE(types.contains(R"(<mime-type type="application/x-fyrel-file">)"));
    EXPECT_TRUE(types.contains(R"(<glob pattern="*.fyr"/>)"));
    EXPECT_TRUE(types.contains(R"(<icon name="fyrel"/>)"));
    QFile desktop(home.path() + "/applications/Fyrel.File.desktop");
    ASSERT_TRUE(desktop.open(QIODevice::ReadOnly));
    const QByteArray entry = desktop.readAll();
    EXPECT_TRUE(entry.contains("\nExec=\"/opt/Fyrel/Fyrel\" %f\n"));
    EXPECT_TRUE(entry.contains("\nMimeType=application/x-fyrel-file;\n"));
    EXPECT_TRUE(entry.contains("\nIcon=fyrel\n"));
    // The icon both name, installed where the desktop looks for the user's own icons.
    QFile icon(home.path() + "/icons/hicolor/scalable/apps/fyrel.svg");
    ASSERT_TRUE(icon.open(QIODevice::ReadOnly));
    const QByteArray picture = icon.readAll();
    EXPECT_EQ(picture, ProgramIconSvg());
    EXPECT_TRUE(picture.contains("<svg"));

    ASSERT_TRUE(RegisterFileType("fyr", "/opt/Fyrel/Fyrel", "Fyrel.File", home.path(), &updated));
    EXPECT_FALSE(updated) << "an association already in place is left as it is";
    ASSERT_TRUE(RegisterFileType("fyr", "/usr/local/Fyrel", "Fyrel.File", home.path(), &updated));
    EXPECT_TRUE(updated) << "a moved program is registered anew";
}

TEST(FileAssociationTest, AFolderThatCannotBeWrittenIsNoFailureOfTheStart)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QFile blocker(home.path() + "/mime");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    bool updated = true;
    EXPECT_FALSE(RegisterFileType("fyr", "/opt/Fyrel/Fyrel", "Fyrel.File", home.path(), &updated));
    EXPECT_FALSE(updated);
}

} // namespace
} // namespace fyrel::frame::test
