#include "platform/files/project_run_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fyrel::platform {
namespace {

// Opens of a lock file that its holder removes at once, before the lock counts as held.
constexpr int kAttempts = 3;

} // namespace

ProjectRunLock::~ProjectRunLock()
{
    Release();
}

bool ProjectRunLock::Acquire(const std::filesystem::path& basePath)
{
    Release();
    failure_.clear();
    noLockFile_ = false;
    std::filesystem::path path = basePath;
    path += ".lck";
    // The holder before may remove its file between our open and our lock: the lock would then
    // belong to a file no other copy finds any more, and is taken again on the file now there.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        bool created = true;
        int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST) {
            created = false;
            fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
            if (fd < 0 && errno == ENOENT) {
                continue;
            }
        }
        if (fd < 0) {
            failure_ = path.string() + ": " + std::strerror(errno);
            noLockFile_ = true;
            return false;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            // Only a lock held elsewhere means a run under way; any other failure (no lock
            // manager on a network share, a mount that takes no locks) is this folder's, and
            // leaves no lock file behind.
            if (error != EWOULDBLOCK && created) {
                ::unlink(path.c_str());
            }
            ::close(fd);
            if (error != EWOULDBLOCK) {
                failure_ = path.string() + ": " + std::strerror(error);
            }
            return false;
        }
        struct stat held {};
        struct stat named {};
        if (::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_ino == named.st_ino
            && held.st_dev == named.st_dev) {
            fd_ = fd;
            path_ = path;
            return true;
        }
        ::close(fd);
    }
    // The file went each time: holders that come and go as fast are a run under way all the same.
    return false;
}

void ProjectRunLock::Release()
{
    if (fd_ < 0) {
        return;
    }
    // Removed while still held, so that no copy takes a lock on a file that is going.
    ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
    path_.clear();
}

bool RunUnderWay(const std::filesystem::path& basePath)
{
    ProjectRunLock probe;
    return !probe.Acquire(basePath) && probe.Failure().empty();
}

} // namespace fyrel::platform
