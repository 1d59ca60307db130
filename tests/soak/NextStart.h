// What the soaks share: starting the real game on a data folder after a fault, and reading
// their few flags.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace soak {

class Progress;

// What the checks after each fault found, summed over a soak.
struct AfterFault {
    int corrupt = 0;       // the store reported itself damaged
    int lost = 0;          // a value older than the one reported saved, or missing
    int garbled = 0;       // a value no step wrote
    int failedStarts = 0;  // the game did not start cleanly, or the store logged an error
};

// After a fault, as a player would meet it: starts `game` on `dir` (when set), reopens the
// store, checks it and the save file against `progress` and settles `progress` on what is
// there. Each problem is printed after `what` ("kill 7") and counted into `found`.
void CheckAfterFault(const std::string& game, const std::filesystem::path& dir, Progress& progress,
                     const std::string& what, AfterFault& found);

// Starts `game` headless for one frame on `dir`, as a player would after the fault. Returns
// "" if it started cleanly (exit 0, no error line, no temp file of the writer left behind),
// else what went wrong. Its output goes to `dir`/../next-start.log.
std::string StartGame(const std::string& game, const std::filesystem::path& dir);

// "--name value" pairs from argv, over `defaults`; exits with a usage line on anything else.
std::map<std::string, std::string> Flags(int argc, char** argv,
                                         std::map<std::string, std::string> defaults,
                                         const char* usage);

// A fresh folder for a soak's data: `given` if not empty (emptied first), else a new one in
// the temp folder.
std::filesystem::path WorkFolder(const std::string& given, const char* name);

}  // namespace soak
