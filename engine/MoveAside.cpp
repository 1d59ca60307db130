/*
 * Renames a file to a timestamped name, trying numbered names until one is free. RenameNoReplace
 * reports a taken name as EEXIST, and MoveAside relies on that errno to tell "try the next name"
 * from a real failure.
 */
#include "engine/MoveAside.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <string>
#include <system_error>

namespace engine {

namespace {

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

// Renames `from` to `to` only if `to` does not exist yet.
bool RenameNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // Filesystem without RENAME_NOREPLACE: a checked rename is the best left.
    std::error_code ec;
    // A check that itself fails is also treated as a taken name, so a file that may exist is not
    // overwritten.
    if (std::filesystem::exists(to, ec) || ec) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

Result<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                        std::initializer_list<const char*> sidecars) {
    const std::string base = path.string() + ".corrupt-" + Timestamp();
    for (int n = 1; n <= 1000; ++n) {
        // The second try ends in "-2", the third in "-3".
        const std::string target = n == 1 ? base : base + "-" + std::to_string(n);
        if (RenameNoReplace(path.string(), target)) {
            // Sidecars get the same new stem, so they still match the main file. Their results are
            // ignored, since a sidecar often does not exist.
            for (const char* sidecar : sidecars)
                RenameNoReplace(path.string() + sidecar, target + sidecar);
            return std::filesystem::path(target);
        }
        if (errno != EEXIST) {
            return Result<std::filesystem::path>::Fail(
                std::error_code(errno, std::generic_category()).message());
        }
    }
    return Result<std::filesystem::path>::Fail("no free name to move it to");
}

}  // namespace engine
