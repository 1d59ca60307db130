#include "engine/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace engine {

namespace {

std::string ErrnoText(int code) {
    return std::error_code(code, std::generic_category()).message();
}

// The process id the holder wrote into the lock file, or "" if it cannot be read.
std::string HolderPid(int fd) {
    char buf[32] = {};
    const ssize_t n = pread(fd, buf, sizeof buf - 1, 0);
    std::string pid;
    for (ssize_t i = 0; i < n && buf[i] >= '0' && buf[i] <= '9'; ++i) {
        pid += buf[i];
    }
    return pid;
}

}  // namespace

Result<FolderLock> FolderLock::Acquire(const std::filesystem::path& dir) {
    const std::filesystem::path path = dir / kFileName;
    // O_NOFOLLOW: a link planted under the lock's name is refused, not followed.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        return Result<FolderLock>::Fail(
            fmt::format("cannot open the lock file {}: {}", path.string(), ErrnoText(errno)));
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int code = errno;
        const std::string pid = code == EWOULDBLOCK ? HolderPid(fd) : std::string();
        close(fd);
        if (code == EWOULDBLOCK) {
            return Result<FolderLock>::Fail(
                fmt::format("the game is already running on the data folder {}{}; close it "
                            "first, or give another folder with --data-dir",
                            dir.string(), pid.empty() ? "" : " (process " + pid + ")"));
        }
        return Result<FolderLock>::Fail(
            fmt::format("cannot lock {}: {}", path.string(), ErrnoText(code)));
    }
    // The process id is only for the message above; the flock is what counts.
    const std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t n = pwrite(fd, pid.data(), pid.size(), 0);
    }
    return FolderLock(fd);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) {
            close(fd_);
        }
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

}  // namespace engine
