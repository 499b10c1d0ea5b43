#pragma once

#include <filesystem>
#include <string>

// One zone run per project at a time, also across copies of the program: the copy that runs a
// project holds a lock on a file beside it ("<project>.lck") for as long as the run goes on, and
// whoever deletes or writes the project's result files takes the same lock for that moment, so
// that nothing touches the files of a run under way. The lock is the operating system's (flock),
// so a copy that dies releases it with its last breath; the file goes when its holder lets go.
// A lock is held per open file: a second holder in the same process is refused as another
// copy's would be.

namespace fyrel::platform {

class ProjectRunLock {
public:
    ProjectRunLock() = default;
    ~ProjectRunLock();
    ProjectRunLock(const ProjectRunLock&) = delete;
    ProjectRunLock& operator=(const ProjectRunLock&) = delete;

    // Takes the lock of the project whose files start with `basePath` (folder and name, no
    // extension); false while another holder keeps it, or when no lock can be taken here: the
    // lock file cannot be made, or the file system takes no lock on it (then `Failure` says why,
    // and no lock file of ours is left).
    bool Acquire(const std::filesystem::path& basePath);
    void Release();
    bool Held() const { return fd_ >= 0; }
    // The lock file and the system's reason when no lock can be taken here; empty when another
    // holder keeps the lock.
    const std::string& Failure() const { return failure_; }
    // The failure was making the lock file: the folder takes no file (read-only, gone), so the
    // run's own files cannot be written there either.
    bool NoLockFile() const { return noLockFile_; }

private:
    int fd_ = -1;
    std::filesystem::path path_;
    std::string failure_;
    bool noLockFile_ = false;
};

// Whether a run of the project is under way (its lock is held), in this copy or another. A folder
// that takes no lock file holds no run of ours either.
bool RunUnderWay(const std::filesystem::path& basePath);

} // namespace fyrel::platform
