#include <gtest/gtest.h>

#include "failing_flock.h"
#include "platform/files/project_run_lock.h"
#include "scratch_folder.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

// The run lock tells a lock held by another holder (a run under way) from a lock that cannot be
// taken here (no lock file, a file system without locks), and leaves no lock file of its own.

namespace fyrel::platform::test {
namespace {

class ProjectRunLockTest : public ScratchFolderTest {
protected:
    void TearDown() override
    {
        FailFlockWith(0);
        ScratchFolderTest::TearDown();
    }
    std::filesystem::path Base() const { return folder_ / "Hall"; }
    std::filesystem::path LockFile() const { return folder_ / "Hall.lck"; }
};

TEST_F(ProjectRunLockTest, EachWayOfTakingTheLockEnds)
{
    struct Row {
        const char* name;
        bool heldElsewhere; // another holder keeps the lock
        bool leftLockFile;  // a lock file lies there before (left by no holder)
        int flockError;     // 0: the system's flock
        bool folderMissing; // the project's folder is gone
        bool taken;
        std::string failure; // "" for a lock held elsewhere or taken
        bool noLockFile;
        bool lockFileAfter; // after the attempt, before any holder lets go
        bool underWay;
    };
    const std::string lock = "Hall.lck: ";
    const Row rows[] = {
        {"free", false, false, 0, false, true, "", false, true, true},
        {"held by another holder", true, false, 0, false, false, "", false, true, true},
        {"no lock manager on a network share", false, false, ENOLCK, false, false, lock + std::strerror(ENOLCK), false,
         false, false},
        {"a mount that takes no locks", false, false, EOPNOTSUPP, false, false, lock + std::strerror(EOPNOTSUPP), false,
         false, false},
        {"no lock manager, a lock file left before: not ours to remove", false, true, ENOLCK, false, false,
         lock + std::strerror(ENOLCK), false, true, false},
        {"a folder that is gone", false, false, 0, true, false, lock + std::strerror(ENOENT), true, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove_all(folder_);
        if (!row.folderMissing) {
            std::filesystem::create_directories(folder_);
        }
        if (row.leftLockFile) {
            std::ofstream(LockFile()) << "";
        }
        ProjectRunLock other;
        if (row.heldElsewhere) {
            ASSERT_TRUE(other.Acquire(Base()));
        }
        FailFlockWith(row.flockError);

        ProjectRunLock lockOfRun;
        EXPECT_EQ(lockOfRun.Acquire(Base()), row.taken);
        EXPECT_EQ(lockOfRun.Held(), row.taken);
        const std::string& failure = lockOfRun.Failure();
        EXPECT_EQ(failure.empty(), row.failure.empty()) << failure;
        EXPECT_TRUE(failure.ends_with(row.failure)) << failure;
        EXPECT_EQ(lockOfRun.NoLockFile(), row.noLockFile);
        EXPECT_EQ(std::filesystem::exists(LockFile()), row.lockFileAfter);
        EXPECT_EQ(RunUnderWay(Base()), row.underWay);

        lockOfRun.Release();
        other.Release();
        FailFlockWith(0);
        EXPECT_EQ(std::filesystem::exists(LockFile()), row.leftLockFile);
    }
}

// A holder that lets go while another takes the lock: the lock goes to the one that takes it.
TEST_F(ProjectRunLockTest, ALockLetGoIsTakenByTheNext)
{
    auto first = std::make_unique<ProjectRunLock>();
    ASSERT_TRUE(first->Acquire(Base()));
    ProjectRunLock second;
    EXPECT_FALSE(second.Acquire(Base()));
    EXPECT_TRUE(second.Failure().empty());
    first.reset();
    EXPECT_FALSE(std::filesystem::exists(LockFile()));
    EXPECT_TRUE(second.Acquire(Base()));
    EXPECT_TRUE(std::filesystem::exists(LockFile()));
}

} // namespace
} // namespace fyrel::platform::test
