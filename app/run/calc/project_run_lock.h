#pragma once

#include <QString>

// One zone run per project at a time, also across copies of the program: the copy that runs a
// project holds a lock on a file beside it ("<project>.lck") for as long as the run goes on. The
// lock is the operating system's (flock), so a copy that dies releases it with its last breath;
// the file goes when the run ends.

namespace fyrel::run {

class ProjectRunLock {
public:
    ProjectRunLock() = default;
    ~ProjectRunLock();
    ProjectRunLock(const ProjectRunLock&) = delete;
    ProjectRunLock& operator=(const ProjectRunLock&) = delete;

    // Takes the lock of the project whose files start with `basePath` (folder and name, no
    // extension); false while another holder keeps it, or when the lock file cannot be made
    // (then `Failure` says why).
    bool Acquire(const QString& basePath);
    void Release();
    bool Held() const { return fd_ >= 0; }
    // The system's reason when the lock file could not be made; empty when another holder keeps
    // the lock.
    const QString& Failure() const { return failure_; }

private:
    int fd_ = -1;
    QString path_;
    QString failure_;
};

} // namespace fyrel::run
