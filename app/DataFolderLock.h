#pragma once
// The run's claim on its data folder: an exclusive lock on a file inside it, held until the
// process ends. Two games on one folder would write the same archive files in turn, each over
// the other's saves; the second one to start refuses instead.

#include <string>

/// An exclusive lock on the data folder (flock on its lock file); released when destroyed.
class DataFolderLock {
public:
    /// The lock file inside the data folder.
    static constexpr const char* kFileName = ".longshot.lock";

    /// Creates the folder when needed and takes the lock without waiting; Held() tells.
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    /// True while this process holds the lock.
    bool Held() const { return fd_ >= 0; }
    /// Why the lock was not taken (another instance holds it, or the folder is unusable).
    const std::string& Error() const { return error_; }

private:
    int fd_ = -1;
    std::string error_;
};
