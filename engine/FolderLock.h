// One running game per data folder: two copies writing the same progress would interleave
// their writes. The lock is an flock on "dayshift.lock" inside the folder, so it goes away
// with the process however it ends (a crash or a kill leaves nothing to clean up).
#pragma once

#include <filesystem>

#include "engine/Result.h"

namespace engine {

class FolderLock {
public:
    // The lock file's name inside the data folder.
    static constexpr const char* kFileName = "dayshift.lock";

    // Takes the lock on `dir`, or fails at once: with a message saying that the game is
    // already running on `dir` (and its process id) when another process holds it, or why
    // the lock file cannot be used.
    static Result<FolderLock> Acquire(const std::filesystem::path& dir);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    // False once moved from.
    bool held() const { return fd_ >= 0; }

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace engine
