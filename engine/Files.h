// The game's data folder: one flat directory holding saves, settings and logs.
// Everything inside is addressed by a plain file name, never a path, so names that come from
// outside (save slots, command lines) cannot reach anything beyond the folder. Writes are
// atomic: a crash or full disk leaves either the old file or the new one, never a mix.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Result.h"

namespace engine {

// The data folder to use: `overrideDir` if given, else $XDG_DATA_HOME/dayshift, else
// ~/.local/share/dayshift. Creates it if missing; fails if it cannot be created, is not a
// directory, or is not writable.
Result<std::filesystem::path> ResolveDataFolder(
    const std::optional<std::filesystem::path>& overrideDir);

// True if `name` is a single plain file name (no separators, not "." or "..", no NUL).
bool IsPlainFileName(std::string_view name);

// The system calls the atomic writer makes, in the order it makes them; tests swap them to
// make each one fail in turn.
struct WriterCalls {
    int (*makeTemp)(char* pattern);  // mkostemp: creates the temp file
    ssize_t (*write)(int fd, const void* data, size_t size);
    int (*sync)(int fd);  // the temp file, then the folder
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
    int (*openFolder)(const char* path);
};

class Files {
public:
    // Makes `root` the folder every later call works in.
    static void UseFolder(const std::filesystem::path& root);
    // The folder in use; empty before UseFolder.
    static const std::filesystem::path& Folder();
    // True if `name` is a valid name of a regular file in the folder.
    static bool Exists(const std::string& name);
    // The whole contents of `name`.
    static Result<std::string> Read(const std::string& name);
    // Replaces `name` with `contents` atomically (temp file, fsync, rename, folder fsync). Ok
    // only once the new contents would survive a power cut; on failure the file holds the old
    // contents or, if only the last folder sync failed, the new ones.
    static Status Write(const std::string& name, std::string_view contents);
    // Removes the temp files a write killed halfway leaves behind: only regular files named
    // as Write names its temp files, only in the folder itself. Call it while holding the
    // folder's lock, so no running write loses its temp file. Returns how many were removed.
    static int RemoveLeftoverTemps();
    // True if `name` has the shape of the writer's temp files.
    static bool IsTempName(std::string_view name);
    // The calls Write makes (the system's unless a test installed others).
    static void UseWriterCalls(const WriterCalls& calls);
    static const WriterCalls& SystemWriterCalls();
    // Moves a damaged `name` aside (never deleting it) to "<name>.corrupt-<date>-<time>"; the
    // new name.
    static Result<std::string> MoveAside(const std::string& name);
    // Removes `name`; a missing file is not an error.
    static Status Delete(const std::string& name);
    // Where `name` lives, for messages; empty if `name` is not a plain file name.
    static std::filesystem::path PathOf(const std::string& name);
};

}  // namespace engine
