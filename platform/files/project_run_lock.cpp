#include "platform/files/project_run_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fyrel::platform {

ProjectRunLock::~ProjectRunLock()
{
    Release();
}

bool ProjectRunLock::Acquire(const std::filesystem::path& basePath)
{
    Release();
    failure_.clear();
    std::filesystem::path path = basePath;
    path += ".lck";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        failure_ = path.string() + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    // The holder before may have removed the file between our open and our lock: the lock then
    // belongs to a file no other copy finds any more.
    struct stat held {};
    struct stat named {};
    if (::fstat(fd, &held) != 0 || ::stat(path.c_str(), &named) != 0 || held.st_ino != named.st_ino
        || held.st_dev != named.st_dev) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    path_ = path;
    return true;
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
