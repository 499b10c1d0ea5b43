/*
 * Checks a recent-file list in three respects: the order it keeps as paths are added, the menu
 * captions it builds, and what it stores in and reads back from the settings. The first two groups
 * work on lists in memory, filled oldest path first and read back from entry 1, the newest. The
 * stored group shares one settings store, which its fixture empties before each test. A global
 * environment moves the settings folder before the first test runs, and the stored group relies on
 * that.
 */
#include "app/frame/calc/mru_file_list.h"
#include "platform/services/user_settings.h"

#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace fyrel::frame::test {
namespace {

// The settings live in a fresh folder of this program's own, never in the user's ~/.config.
class SettingsHome : public ::testing::Environment {
public:
    void SetUp() override
    {
        dir_ = std::make_unique<QTemporaryDir>();
        // A fatal failure in a global environment's SetUp keeps gtest from running the tests, so
        // none of them writes to the real settings folder.
        ASSERT_TRUE(dir_->isValid());
        // QSettings works out the user's path on its first use and keeps it, so the variable must
        // be set before a test constructs one.
        qputenv("XDG_CONFIG_HOME", dir_->path().toLocal8Bit());
    }
    // Destroying the QTemporaryDir removes the folder and the settings written into it.
    void TearDown() override { dir_.reset(); }

private:
    std::unique_ptr<QTemporaryDir> dir_;
};
// Registered during static initialisation, ahead of RUN_ALL_TESTS; gtest owns the object and
// deletes it, so nothing here may.
const auto* const kSettingsHome = ::testing::AddGlobalTestEnvironment(new SettingsHome);

cMRUFileList ListOf(const QStringList& newestLast, int capacity = 4)
{
    cMRUFileList list;
    // Set before the adds so that they run against this limit: at 4, a fifth distinct path pushes
    // out the first one added.
    list.SetMaxFileCount(capacity);
    for (const QString& path : newestLast) {
        list.AddFile(path);
    }
    return list;
}

QStringList Entries(const cMRUFileList& list)
{
    QStringList entries;
    // Entries count from 1, so the last valid index is FileCount() itself.
    for (int i = 1; i <= list.FileCount(); ++i) {
        entries << list.File(i);
    }
    return entries;
}

TEST(RecentFilesTest, AddingPutsThePathFirst)
{
    struct Row {
        const char* name;
        QStringList added; // oldest first
        QStringList expected;
    };
    // Paths match without regard to case. In the third row the list stands at a, b, c, d when
    // "/p/C.fyr" arrives: it replaces entry 3, a and b each move down one, and d is not dropped
    // although the list is full.
    const Row rows[] = {
        {"newest first", {"/p/a.fyr", "/p/b.fyr"}, {"/p/b.fyr", "/p/a.fyr"}},
        {"the path already first keeps the list, with the new spelling",
         {"/p/a.fyr", "/p/b.fyr", "/P/B.FYR"},
         {"/P/B.FYR", "/p/a.fyr"}},
        {"a path differing in case from entry 3 moves up; entry 4 stays",
         {"/p/d.fyr", "/p/c.fyr", "/p/b.fyr", "/p/a.fyr", "/p/C.fyr"},
         {"/p/C.fyr", "/p/a.fyr", "/p/b.fyr", "/p/d.fyr"}},
        {"a fifth distinct path drops the oldest",
         {"/p/d.fyr", "/p/c.fyr", "/p/b.fyr", "/p/a.fyr", "/p/e.fyr"},
         {"/p/e.fyr", "/p/a.fyr", "/p/b.fyr", "/p/c.fyr"}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Entries(ListOf(row.added)), row.expected) << row.name;
    }
}

TEST(RecentFilesTest, MenuCaptionShortensLongPathsAtAFolder)
{
    struct Row {
        const char* name;
        QString path;
        int index;
        QString expected;
    };
    // A shortened caption is "..." and a tail that starts at a separator, so no folder name is cut
    // in two. The tail can be the whole path, as in the third row, where the caption outgrows the
    // path; without a separator the name stays whole.
    const Row rows[] = {
        {"54 characters", "/Documents and Settings/User/Projects/Test/house.fyr", 1,
         "&1)  .../User/Projects/Test/house.fyr"},
        {"short path whole", "/projects/fire/x.fyr", 2, "&2)  /projects/fire/x.fyr"},
        {"file name alone too long: from the first separator", "/A/averyveryverylongprojectfilename_more.fyr", 3,
         "&3)  .../A/averyveryverylongprojectfilename_more.fyr"},
        {"exactly 32 characters", "/abcdefghijklmnopqrstuvwxyz/1.fyr", 1, "&1)  /abcdefghijklmnopqrstuvwxyz/1.fyr"},
        {"33 characters, every tail fits", "ab/cdefghijklmnopqrstuvwxyz01.fyr", 1,
         "&1)  ab/cdefghijklmnopqrstuvwxyz01.fyr"},
        {"long without separator", "averyveryverylongprojectfilename_more.fyr", 1,
         "&1)  averyveryverylongprojectfilename_more.fyr"},
        // A menu text takes "&" for its access key: the path's own is doubled to show as it is.
        {"an ampersand in the path", "/R&D/hall.fyr", 1, "&1)  /R&&D/hall.fyr"},
        {"an ampersand in a shortened path", "/Documents and Settings/User/R&D/Projects/Test.fyr", 1,
         "&1)  .../User/R&&D/Projects/Test.fyr"},
    };
    for (const Row& row : rows) {
        cMRUFileList list;
        list.SetMaxFileCount(4);
        // The path first, then as many newer ones as put it at its place.
        list.AddFile(row.path);
        // For index 3 this adds "/x2.fyr" and "/x3.fyr", which push the path from entry 1 to entry
        // 3. The names must differ, since a repeated one would only move up.
        for (int i = 2; i <= row.index; ++i) {
            list.AddFile(QStringLiteral("/x%1.fyr").arg(i));
        }
        ASSERT_EQ(list.File(row.index), row.path) << row.name;
        EXPECT_EQ(list.MenuCaption(row.index), row.expected) << row.name;
    }
}

class StoredRecentFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The temporary QSettings writes the emptied store out when it is destroyed at the end of
        // this statement, before the test body reads it.
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Fyrel"), QStringLiteral("Fyrel")).clear();
    }
    static document::cRegistry Files()
    {
        document::cRegistry registry;
        registry.SetClassKey(document::HKEY_CURRENT_USER);
        registry.SetSectionKey(QStringLiteral("Software\\Fyrel\\Files"));
        return registry;
    }
    // Reads through a registry of its own, so a check does not move the value key of the one the
    // test holds.
    static QVariant Stored(const QString& name)
    {
        document::cRegistry registry = Files();
        registry.SetValueKey(name);
        return registry.Value();
    }
};

TEST_F(StoredRecentFilesTest, AFirstStartHasNoList)
{
    cMRUFileList list;
    document::cRegistry registry = Files();
    // An empty section counts as a successful load of no entries, not as a failure.
    EXPECT_TRUE(list.Load(registry));
    EXPECT_EQ(list.FileCount(), 0);
}

TEST_F(StoredRecentFilesTest, SavedListReadsBackWithCapacityFour)
{
    document::cRegistry registry = Files();
    ASSERT_TRUE(ListOf({"/p/a.fyr", "/p/b.fyr"}).Save(registry));
    EXPECT_EQ(Stored(QStringLiteral("MaxCount")).toInt(), 4);
    EXPECT_EQ(Stored(QStringLiteral("Count")).toInt(), 2);
    EXPECT_EQ(Stored(QStringLiteral("File1")).toString(), QStringLiteral("/p/b.fyr"));
    EXPECT_EQ(Stored(QStringLiteral("File2")).toString(), QStringLiteral("/p/a.fyr"));

    cMRUFileList read;
    ASSERT_TRUE(read.Load(registry));
    // Setting the capacity after a load must keep the entries just read.
    read.SetMaxFileCount(4);
    EXPECT_EQ(read.MaxFileCount(), 4);
    EXPECT_EQ(Entries(read), (QStringList{"/p/b.fyr", "/p/a.fyr"}));
}

TEST_F(StoredRecentFilesTest, AStoredCountBeyondTheCapacityReadsWhatTheListHolds)
{
    document::cRegistry registry = Files();
    // Saved at capacity 6, so six entries are stored; lowering MaxCount to 3 afterwards makes the
    // two disagree. The load then keeps File1 to File3, the newest three.
    ASSERT_TRUE(ListOf({"/p/1.fyr", "/p/2.fyr", "/p/3.fyr", "/p/4.fyr", "/p/5.fyr", "/p/6.fyr"}, 6).Save(registry));
    registry.SetValueKey(QStringLiteral("MaxCount"));
    registry.SetValueType(document::REG_DWORD);
    ASSERT_FALSE(registry.SetValue(3).has_value());

    cMRUFileList read;
    ASSERT_TRUE(read.Load(registry));
    EXPECT_EQ(Entries(read), (QStringList{"/p/6.fyr", "/p/5.fyr", "/p/4.fyr"}));
    // Raising the capacity from 3 to 4 makes room for one more, so the add below drops none of the
    // three entries read.
    read.SetMaxFileCount(4);
    read.AddFile(QStringLiteral("/p/new.fyr"));
    EXPECT_EQ(Entries(read), (QStringList{"/p/new.fyr", "/p/6.fyr", "/p/5.fyr", "/p/4.fyr"}));
}

} // namespace
} // namespace fyrel::frame::test
