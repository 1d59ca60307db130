/*
 * Keeps files in one flat folder, addressed by plain names and replaced atomically. The folder
 * path and the table of writer calls are state shared by the whole process. ResolveDataFolder only
 * picks and checks a folder; UseFolder must install it before reads, writes or deletes can
 * succeed. Write fills a hidden temp file beside the target, syncs it, renames it over the target
 * and then syncs the folder. RemoveLeftoverTemps later recognises by name alone what an
 * interrupted write or probe left, so the naming in Write, CheckWritable and IsTempName has to
 * stay in step.
 */
#include "engine/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "engine/Log.h"
#include "engine/MoveAside.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTempInfix = ".tmp-";
constexpr std::string_view kProbePrefix = ".write-probe-";
constexpr size_t kTempSuffixSize = 6;  // the XXXXXX mkostemp fills in

// Reads errno as it stands, so call it before any cleanup such as close or unlink that may
// overwrite it.
std::string ErrnoText() {
    return std::error_code(errno, std::generic_category()).message();
}

// Outside input goes into messages escaped, so a name cannot forge or break a log line.
std::string Shown(std::string_view name) {
    return fmt::format("{:?}", name);
}

// Creates a uniquely named empty file from `pattern` (ending in XXXXXX); -1 on failure.
int MakeTemp(std::string& pattern) {
    // mkostemp replaces the X characters in place and needs a writable, NUL-terminated buffer; the
    // finished name is then copied back to the caller.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    const int fd = mkostemp(buf.data(), O_CLOEXEC);
    pattern.assign(buf.data());
    return fd;
}

// Creating a real file tests what permission bits alone do not show, such as a read-only mount. A
// process killed before the unlink leaves the probe behind, and IsTempName accepts its name for
// later removal.
Status CheckWritable(const fs::path& dir) {
    std::string probe = (dir / (std::string(kProbePrefix) + "XXXXXX")).string();
    const int fd = MakeTemp(probe);
    if (fd < 0) {
        return Status::Fail(
            fmt::format("data folder {} is not writable: {}", dir.string(), ErrnoText()));
    }
    close(fd);
    unlink(probe.c_str());
    return Status::Ok();
}

fs::path& Root() {
    static fs::path root;
    return root;
}

// Fixes the flags argument so that mkostemp fits the one-parameter slot in WriterCalls.
// Close-on-exec keeps the descriptor out of programs the process starts.
int SystemMakeTemp(char* pattern) {
    return mkostemp(pattern, O_CLOEXEC);
}

int SystemOpenFolder(const char* path) {
    return open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

constexpr WriterCalls kSystemCalls{SystemMakeTemp, ::write,     ::fsync,
                                   ::close,        std::rename, SystemOpenFolder};

WriterCalls& Calls() {
    static WriterCalls calls = kSystemCalls;
    return calls;
}

// The shared gate for Exists, Read, Write and Delete: the name is judged first, then whether a
// folder has been set.
Status CheckName(const std::string& name) {
    if (!IsPlainFileName(name)) {
        return Status::Fail("not a plain file name: " + Shown(name));
    }
    if (Root().empty()) {
        return Status::Fail("no data folder in use");
    }
    return Status::Ok();
}

// write may accept only part of the data, so the loop drops what was taken and offers the rest:
// with 10 bytes and 4 accepted, the next call gets 6. A call interrupted by a signal is repeated,
// and empty data succeeds without any call.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = Calls().write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

Result<fs::path> ResolveDataFolder(const std::optional<fs::path>& overrideDir) {
    fs::path dir;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An override wins outright. A relative XDG_DATA_HOME is ignored as if unset, and the choice
    // falls through to HOME.
    if (overrideDir) {
        dir = *overrideDir;
    } else if (xdg && *xdg && fs::path(xdg).is_absolute()) {
        dir = fs::path(xdg) / "dayshift";
    } else if (home && *home) {
        dir = fs::path(home) / ".local" / "share" / "dayshift";
    } else {
        return Result<fs::path>::Fail(
            "cannot find a data folder: neither XDG_DATA_HOME nor HOME is set");
    }
    // Only an empty override can get here, since the other branches append folder names.
    if (dir.empty()) {
        return Result<fs::path>::Fail("the data folder path is empty");
    }
    // Made absolute so that a later change of working directory cannot redirect the saves.
    dir = fs::absolute(dir);

    std::error_code ec;
    const auto status = fs::status(dir, ec);
    if (fs::exists(status) && !fs::is_directory(status)) {
        return Result<fs::path>::Fail(
            fmt::format("data folder {} exists but is not a directory", dir.string()));
    }
    // A failed status lookup also counts as not existing, so create_directories makes the attempt
    // and supplies the error text.
    if (!fs::exists(status)) {
        fs::create_directories(dir, ec);
        if (ec) {
            return Result<fs::path>::Fail(
                fmt::format("cannot create data folder {}: {}", dir.string(), ec.message()));
        }
    }
    if (Status writable = CheckWritable(dir); !writable.ok()) {
        return Result<fs::path>::Fail(writable.error());
    }
    return dir;
}

// The explicit length 3 keeps the NUL in the search set; built from the bare literal, the view
// would end before it. Dots inside a name are fine: "a..b" passes, while ".." alone does not.
bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

void Files::UseFolder(const fs::path& root) {
    Root() = root;
}

const fs::path& Files::Folder() {
    return Root();
}

// Returns an empty path both for a bad name and when no folder is set, so callers that skip
// CheckName must test for empty.
fs::path Files::PathOf(const std::string& name) {
    if (!IsPlainFileName(name) || Root().empty()) {
        return {};
    }
    return Root() / name;
}

bool Files::Exists(const std::string& name) {
    if (!CheckName(name).ok()) {
        return false;
    }
    // With an error code passed in, a failed lookup reads as false instead of throwing. Links are
    // followed, so a link to a regular file counts.
    std::error_code ec;
    return fs::is_regular_file(PathOf(name), ec);
}

Result<std::string> Files::Read(const std::string& name) {
    if (Status valid = CheckName(name); !valid.ok()) {
        return Result<std::string>::Fail(valid.error());
    }
    const fs::path path = PathOf(name);
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return Result<std::string>::Fail(
            fmt::format("cannot open {}: {}", path.string(), ErrnoText()));
    }
    std::string contents;
    char buf[64 * 1024];
    for (;;) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n == 0) {
            break;
        }
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            // The reason is saved before close, which may change errno. What was read so far is
            // discarded: the caller gets the whole file or an error.
            const std::string why = ErrnoText();
            close(fd);
            return Result<std::string>::Fail(fmt::format("cannot read {}: {}", path.string(), why));
        }
        contents.append(buf, static_cast<size_t>(n));
    }
    close(fd);
    return contents;
}

Status Files::Write(const std::string& name, std::string_view contents) {
    if (Status valid = CheckName(name); !valid.ok()) {
        return valid;
    }
    const WriterCalls& calls = Calls();
    const fs::path path = PathOf(name);
    // The temp file sits beside the target so the final rename stays on one filesystem.
    std::string temp = (Root() / ("." + name + std::string(kTempInfix) + "XXXXXX")).string();
    // As in MakeTemp, the pattern needs a writable buffer, but this call goes through the
    // replaceable table.
    std::vector<char> pattern(temp.begin(), temp.end());
    pattern.push_back('\0');
    const int fd = calls.makeTemp(pattern.data());
    if (fd < 0) {
        return Status::Fail(fmt::format("cannot write {}: cannot create temp file: {}",
                                        path.string(), ErrnoText()));
    }
    temp.assign(pattern.data());
    std::string failure;
    // The data must reach the disk before the rename; otherwise a power cut could leave the target
    // name pointing at incomplete contents. A failed write skips the sync.
    if (!WriteAll(fd, contents)) {
        failure = "write failed: " + ErrnoText();
    } else if (calls.sync(fd) != 0) {
        failure = "flush failed: " + ErrnoText();
    }
    // close comes first in the condition so the descriptor is released even after an earlier
    // failure, whose message is then kept.
    if (calls.close(fd) != 0 && failure.empty()) {
        failure = "close failed: " + ErrnoText();
    }
    if (failure.empty() && calls.rename(temp.c_str(), path.c_str()) != 0) {
        failure = "replace failed: " + ErrnoText();
    }
    // On this path the target has not been replaced, so dropping the temp file leaves the old
    // contents in place.
    if (!failure.empty()) {
        unlink(temp.c_str());
        return Status::Fail(fmt::format("cannot write {}: {}", path.string(), failure));
    }
    // Sync the folder so the rename itself survives a power cut; until it has, the write is
    // not done.
    const int dirFd = calls.openFolder(Root().c_str());
    // The rename has already happened, so from here on a failure is reported while the new
    // contents already stand under the target name.
    if (dirFd < 0) {
        return Status::Fail(fmt::format("cannot write {}: cannot open the folder to sync it: {}",
                                        path.string(), ErrnoText()));
    }
    if (calls.sync(dirFd) != 0) {
        const std::string why = ErrnoText();
        calls.close(dirFd);
        return Status::Fail(fmt::format(
            "cannot write {}: folder sync failed: {}; the new contents may not survive a power cut",
            path.string(), why));
    }
    calls.close(dirFd);
    return Status::Ok();
}

// Must accept the names Write and CheckWritable create, because RemoveLeftoverTemps deletes by
// this answer.
bool Files::IsTempName(std::string_view name) {
    auto suffixOk = [](std::string_view suffix) {
        return suffix.size() == kTempSuffixSize &&
               std::all_of(suffix.begin(), suffix.end(), [](char c) {
                   return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
                          (c >= 'A' && c <= 'Z');
               });
    };
    if (name.substr(0, kProbePrefix.size()) == kProbePrefix) {
        return suffixOk(name.substr(kProbePrefix.size()));
    }
    // "." + target name + ".tmp-" + XXXXXX, where the target is a plain file name.
    if (name.size() < 1 + 1 + kTempInfix.size() + kTempSuffixSize || name[0] != '.') {
        return false;
    }
    // The infix is located from the end, so a target that itself contains ".tmp-" still parses.
    // For ".save.tmp-a1B2c3", 16 characters long, infixAt is 16 - 6 - 5 = 5 and the target is the
    // 4 characters "save".
    const size_t infixAt = name.size() - kTempSuffixSize - kTempInfix.size();
    return name.substr(infixAt, kTempInfix.size()) == kTempInfix &&
           IsPlainFileName(name.substr(1, infixAt - 1)) &&
           suffixOk(name.substr(infixAt + kTempInfix.size()));
}

int Files::RemoveLeftoverTemps() {
    if (Root().empty()) {
        return 0;
    }
    int removed = 0;
    std::error_code ec;
    // The error-code forms keep iteration from throwing; a listing error ends the loop and the
    // count so far is returned.
    for (fs::directory_iterator it(Root(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        struct stat st {};
        // lstat: a link with a temp name is not ours, and what it points to is left alone.
        if (!IsTempName(name) || lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
            continue;
        }
        // A file that cannot be removed is passed over and not counted.
        if (unlink(it->path().c_str()) == 0) {
            ++removed;
        }
    }
    return removed;
}

// The table is copied and stays in force until the next call; pass SystemWriterCalls() to restore
// it. Read, Delete and the writability probe do not go through it.
void Files::UseWriterCalls(const WriterCalls& calls) {
    Calls() = calls;
}

const WriterCalls& Files::SystemWriterCalls() {
    return kSystemCalls;
}

Result<std::string> Files::MoveAside(const std::string& name) {
    const std::filesystem::path path = PathOf(name);
    if (path.empty())
        return Result<std::string>::Fail("not a plain file name: " + EscapeControl(name));
    // The engine:: qualifier is needed: unqualified, the name would find this member function
    // instead of the free one.
    auto moved = engine::MoveAside(path);
    if (!moved)
        return Result<std::string>::Fail(moved.error());
    // Only the file name is returned, the form the other methods here take.
    return moved.value().filename().string();
}

Status Files::Delete(const std::string& name) {
    if (Status valid = CheckName(name); !valid.ok()) {
        return valid;
    }
    const fs::path path = PathOf(name);
    // unlink removes a link itself, not the file it points to.
    if (unlink(path.c_str()) != 0 && errno != ENOENT) {
        return Status::Fail(fmt::format("cannot delete {}: {}", path.string(), ErrnoText()));
    }
    return Status::Ok();
}

}  // namespace engine
