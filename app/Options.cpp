#include "app/Options.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "content/LevelTable.h"

namespace app {

namespace {

ParseOutcome Fail(std::string what) {
    ParseOutcome out;
    out.exitCode = 2;
    out.message = "dayshift: " + what + "\nRun 'dayshift --help' for the flags.";
    return out;
}

// Why level `index` cannot be started, or "" when it can.
std::string LevelProblem(int index) {
    const content::LevelEntry* entry = content::FindLevel(index);
    if (!entry)
        return fmt::format("--level {} is out of range: levels are 0 to {} (see --list-levels)",
                           index, content::TotalLevels() - 1);
    if (!entry->available)
        return fmt::format("--level {} ({}) is not available yet: its level script is not built",
                           index, entry->script);
    return {};
}

}  // namespace

ParseOutcome ParseOptions(const std::vector<std::string>& args) {
    Options o;
    CLI::App cli{"Dayshift: a working mother's day, from the morning chores to the hotel kitchen.",
                 "dayshift"};
    cli.add_flag("--headless", o.headless, "Run without a window (tests, bots, benchmarks)");
    CLI::Option* framesOption =
        cli.add_option("--frames", o.frames, "Number of frames to run, then quit")
            ->check(CLI::Range(1, 100000000));
    std::string dataDir;
    cli.add_option("--data-dir", dataDir,
                   "Folder for saved progress (default: $XDG_DATA_HOME/dayshift)");
    int level = -1;
    CLI::Option* levelOpt =
        cli.add_option("--level", level, "Start level N (0-based, see --list-levels)");
    cli.add_flag("--list-levels", o.listLevels, "Print the level table and quit");
    cli.add_flag("--check-scenes", o.checkScenes,
                 "Build both scenes and every level, report unset references, quit");
    std::string screenshot;
    cli.add_option("--screenshot", screenshot,
                   "Write the last rendered frame as a PNG (with --frames: render N frames)");
    cli.add_flag("--fullscreen", o.fullscreen, "Open the window full screen (F11 toggles)");

    std::vector<std::string> reversed(args.rbegin(), args.rend());
    if (!reversed.empty())
        reversed.pop_back();  // program name
    try {
        cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        ParseOutcome out;
        out.message = cli.help();
        return out;
    } catch (const CLI::ParseError& e) {
        return Fail(e.what());
    }
    if (levelOpt->count() > 0) {
        if (std::string problem = LevelProblem(level); !problem.empty())
            return Fail(problem);
        o.level = level;
    }
    if (!dataDir.empty())
        o.dataDir = dataDir;
    o.framesGiven = framesOption->count() > 0;
    if (!screenshot.empty()) {
        if (o.headless)
            return Fail("--screenshot needs the window; drop --headless (Xvfb works)");
        o.screenshot = screenshot;
    }
    ParseOutcome out;
    out.options = o;
    return out;
}

}  // namespace app
