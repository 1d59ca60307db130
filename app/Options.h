// Command-line options of the dayshift executable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    int frames = 600;          // headless length; a window runs until closed unless given
    bool framesGiven = false;  // --frames was on the command line
    std::optional<std::string> screenshot;  // write the last frame as a PNG (window only)
    bool fullscreen = false;
    int windowWidth = 1280;  // --window-size, in points
    int windowHeight = 720;
    std::optional<std::string> dataDir;
    std::optional<std::string> analyticsLog;  // the analytics file (default: in the data folder)
    std::optional<int> level;  // level index to start in the gameplay scene (--level N - 1)
    bool autoplay = false;     // the bot plays the level (headless or in the window)
    bool listLevels = false;
    bool checkScenes = false;
    // Seed of every random choice (--seed N); without it the run takes one from the clock.
    std::optional<std::uint64_t> seed;
};

// The outcome of parsing: options to run with, or an exit code and the text to print.
struct ParseOutcome {
    std::optional<Options> options;
    int exitCode = 0;
    std::string message;  // help text (exit 0) or the error (exit 2)
};

// Parses argv; unknown flags, bad values, unknown recipes and levels that cannot be played give
// exit code 2 with a clear message. --level N counts from 1, as players do (the level grid's
// numbers), and sets `level` to index N - 1; --recipe NAME sets it to the kitchen level cooking
// the recipe.
ParseOutcome ParseOptions(const std::vector<std::string>& args);

}  // namespace app
