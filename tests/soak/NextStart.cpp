/*
 * Judges a data folder after a fault by starting the game on it and then reading its store and
 * save file directly. CheckAfterFault runs StartGame first, so whatever the game repairs or leaves
 * behind at startup is part of what gets checked, then adds its findings to the caller's running
 * totals. Flags and WorkFolder prepare a run and end the process with status 2 when they cannot.
 */
#include "NextStart.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "Progress.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

namespace soak {

namespace fs = std::filesystem;

namespace {

// No value means the file could not be opened, which differs from an empty save.
std::optional<std::string> ReadSave(const fs::path& dir) {
    std::ifstream in(dir / Progress::kSaveName, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

void CheckAfterFault(const std::string& game, const fs::path& dir, Progress& progress,
                     const std::string& what, AfterFault& found) {
    if (!game.empty()) {
        if (std::string problem = StartGame(game, dir); !problem.empty()) {
            ++found.failedStarts;
            std::fprintf(stderr, "%s: next start failed: %s\n", what.c_str(), problem.c_str());
        }
    }
    engine::LogCapture capture(engine::LogCapture::Quiet);
    auto store = engine::SqlitePrefs::Open(dir / "prefs.db");
    for (const auto& line : capture.Entries()) {
        // A logged line that contains "damaged" counts as corruption and any other line as a
        // failed start, so rewording that log message would shift the counts.
        ++(line.text.find("damaged") != std::string::npos ? found.corrupt : found.failedStarts);
        std::fprintf(stderr, "%s: %s\n", what.c_str(), line.text.c_str());
    }
    const auto save = ReadSave(dir);
    const Progress::Verdict verdict = progress.Check(*store, save);
    found.lost += verdict.lost;
    found.garbled += verdict.garbled;
    for (const auto& problem : verdict.problems) {
        std::fprintf(stderr, "%s: %s\n", what.c_str(), problem.c_str());
    }
    // Settle comes after Check, so the verdict is reached before `progress` is handed the state
    // that was found.
    progress.Settle(*store, save);
}

// An empty result means success. The log lies beside `dir`, not in it, so the scan for temp files
// does not meet it.
std::string StartGame(const std::string& game, const fs::path& dir) {
    const fs::path log = dir.parent_path() / "next-start.log";
    const pid_t child = fork();
    if (child < 0) {
        return "cannot fork";
    }
    if (child == 0) {
        const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
        }
        const std::string dirArg = dir.string();
        std::vector<const char*> argv = {game.c_str(), "--headless",   "--frames", "1",
                                         "--data-dir", dirArg.c_str(), nullptr};
        execv(game.c_str(), const_cast<char* const*>(argv.data()));
        // Reached only if execv fails; _exit leaves without flushing output buffers copied from
        // the parent.
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    std::ifstream in(log);
    const std::string output{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A death by signal is reported as 128 plus its number, as shells do: signal 9 gives 137.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "the game exited with " +
               std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)) +
               ": " + output;
    }
    if (output.find("[error]") != std::string::npos) {
        return "the game logged an error: " + output;
    }
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (engine::Files::IsTempName(entry.path().filename().string())) {
            return "a temp file is left: " + entry.path().string();
        }
    }
    return {};
}

// The keys of `defaults` are the accepted flags, each followed by a value.
std::map<std::string, std::string> Flags(int argc, char** argv,
                                         std::map<std::string, std::string> defaults,
                                         const char* usage) {
    for (int i = 1; i < argc; i += 2) {
        const std::string name = argv[i];
        if (name.rfind("--", 0) != 0 || !defaults.count(name.substr(2)) || i + 1 >= argc) {
            std::fprintf(stderr, "usage: %s %s\n", argv[0], usage);
            std::exit(2);
        }
        defaults[name.substr(2)] = argv[i + 1];
    }
    return defaults;
}

// A given folder is deleted with all its contents before use; otherwise mkdtemp replaces the six
// X's to make a new one.
fs::path WorkFolder(const std::string& given, const char* name) {
    fs::path dir;
    if (!given.empty()) {
        dir = fs::absolute(given);
        fs::remove_all(dir);
        fs::create_directories(dir);
    } else {
        std::string pattern =
            (fs::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::exit(2);
        }
        dir = pattern;
    }
    return dir;
}

}  // namespace soak
