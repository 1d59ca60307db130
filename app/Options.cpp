#include "app/Options.h"

#include <CLI/CLI.hpp>

namespace app {

ParseOutcome ParseOptions(const std::vector<std::string>& args) {
    Options o;
    CLI::App cli{"Dayshift: a working mother's day, from the morning chores to the hotel kitchen.",
                 "dayshift"};
    cli.add_flag("--headless", o.headless, "Run without a window (tests, bots, benchmarks)");
    cli.add_option("--frames", o.frames, "Number of frames to run, then quit")
        ->check(CLI::Range(1, 100000000));
    std::string dataDir;
    cli.add_option("--data-dir", dataDir,
                   "Folder for saved progress (default: $XDG_DATA_HOME/dayshift)");

    std::vector<std::string> reversed(args.rbegin(), args.rend());
    if (!reversed.empty())
        reversed.pop_back();  // program name
    ParseOutcome out;
    try {
        cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        out.message = cli.help();
        return out;
    } catch (const CLI::ParseError& e) {
        out.exitCode = 2;
        out.message =
            std::string("dayshift: ") + e.what() + "\nRun 'dayshift --help' for the flags.";
        return out;
    }
    if (!dataDir.empty())
        o.dataDir = dataDir;
    out.options = o;
    return out;
}

}  // namespace app
