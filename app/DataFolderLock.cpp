/*
 * Creates the folder, opens the lock file in it and tries flock once. fd_ is set only after all of
 * that worked, so a failed claim leaves it at -1 with the reason in error_.
 */
#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

DataFolderLock::DataFolderLock(const std::string& folder) {
    std::error_code ec;
    // A failure here surfaces as a failed open below.
    std::filesystem::create_directories(folder, ec);
    const std::string path = (std::filesystem::path(folder) / kFileName).string();
    // O_CLOEXEC matters because flock belongs to the open file description: a program started from
    // here would inherit it and keep the lock alive.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error_ = "cannot open the lock file " + path + " (" + std::generic_category().message(errno) + ")";
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since building the message may change errno.
        const int err = errno;
        error_ = err == EWOULDBLOCK ? "another longshot is running on the data folder " + folder
                                    : "cannot lock " + path + " (" + std::generic_category().message(err) + ")";
        ::close(fd);
        return;
    }
    fd_ = fd;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}
