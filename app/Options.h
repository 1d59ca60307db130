// Command-line options of the dayshift executable.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    int frames = 600;
    std::optional<std::string> dataDir;
};

// The outcome of parsing: options to run with, or an exit code and the text to print.
struct ParseOutcome {
    std::optional<Options> options;
    int exitCode = 0;
    std::string message;  // help text (exit 0) or the error (exit 2)
};

// Parses argv; unknown flags and bad values give exit code 2 with a clear message.
ParseOutcome ParseOptions(const std::vector<std::string>& args);

}  // namespace app
