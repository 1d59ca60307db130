/*
 * Turns the command line into an Options value, or into a message and exit code when the run must
 * not start. CLI11 only splits the arguments and collects number flags as text; ParseOptions then
 * checks them one at a time, and the first problem found returns through Fail. Decimal and
 * WindowSize read strict numbers, while RecipeLevel and LevelProblem consult the level table, so a
 * level that reaches Options exists and is available. Checks that compare flags come after the
 * values they need, such as --autoplay after --level and --recipe are settled.
 */
#include "app/Options.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <CLI/CLI.hpp>
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>

#include "content/LevelTable.h"
#include "engine/Log.h"
#include "game/recipes/Recipe.h"

namespace app {

namespace {

// `what` may quote the user's arguments, so it is escaped: a message stays one line.
ParseOutcome Fail(const std::string& what) {
    // options stays empty, so this outcome carries only the exit code and the text. The line break
    // before the help hint is added after the escaping, so it survives.
    ParseOutcome out;
    out.exitCode = 2;
    out.message =
        "dayshift: " + engine::EscapeControl(what) + "\nRun 'dayshift --help' for the flags.";
    return out;
}

// A whole decimal number, optionally negative; nothing else (no 0x, no octal, no '+' or spaces).
std::optional<int> Decimal(std::string_view text) {
    int v = 0;
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, v, 10);
    // from_chars stops at the first character it cannot use and still reports success, so "12abc"
    // gives 12 with `at` on the "a"; comparing `at` with `end` refuses it. A number too large for
    // int sets ec, as does text that does not begin with a number.
    if (text.empty() || ec != std::errc{} || at != end)
        return std::nullopt;
    return v;
}

// Why level `index` (0-based) cannot be started, or "" when it can; `asked` is how the user
// named it. People count levels from 1, as the level grid does.
std::string LevelProblem(int index, const std::string& asked) {
    const content::LevelEntry* entry = content::FindLevel(index);
    if (!entry)
        return fmt::format("{} is out of range: levels are 1 to {} (see --list-levels)", asked,
                           content::TotalLevels());
    if (!entry->available)
        return fmt::format("{} ({}) is not available yet: its level script is not built", asked,
                           entry->script);
    return {};
}

// The kitchen level that cooks `name`, or the reason there is none.
std::variant<int, std::string> RecipeLevel(const std::string& name) {
    const std::optional<game::Recipe> recipe = game::RecipeFromName(name);
    if (!recipe)
        return fmt::format("--recipe {} is not a recipe; the recipes are: {}", name,
                           fmt::join(game::kRecipeNames, ", "));
    // The first kitchen level in table order wins when several cook the recipe. Its availability
    // is not looked at here; ParseOptions asks LevelProblem about that, so the message can name
    // both the recipe and the level.
    for (const content::LevelEntry& e : content::Levels())
        if (e.kind == content::LevelKind::Kitchen && e.recipe == recipe)
            return e.index;
    return fmt::format("--recipe {}: no kitchen level cooks it (see --list-levels)", name);
}

// "WxH" with each side from 160 to 7680, or nullopt.
std::optional<std::pair<int, int>> WindowSize(std::string_view text) {
    // Splits at the first x, so "640x360x2" leaves "360x2" for the height, which `side` refuses
    // because characters remain after 360.
    const size_t x = text.find('x');
    if (x == std::string_view::npos)
        return std::nullopt;
    auto side = [](std::string_view digits) -> std::optional<int> {
        int v = 0;
        const char* end = digits.data() + digits.size();
        const auto [at, ec] = std::from_chars(digits.data(), end, v);
        // An empty side, as in "640x", sets ec. A minus sign parses but the value falls below 160.
        if (ec != std::errc{} || at != end || v < 160 || v > 7680)
            return std::nullopt;
        return v;
    };
    const std::optional<int> w = side(text.substr(0, x));
    const std::optional<int> h = side(text.substr(x + 1));
    if (!w || !h)
        return std::nullopt;
    return std::pair{*w, *h};
}

}  // namespace

ParseOutcome ParseOptions(const std::vector<std::string>& args) {
    Options o;
    CLI::App cli{"Dayshift: a working mother's day, from the morning chores to the hotel kitchen.",
                 "dayshift"};
    // Flags and options are bound by reference to fields of `o` or to locals, so these variables
    // must stay alive until parse has run.
    cli.add_flag("--headless", o.headless, "Run without a window (tests, bots, benchmarks)");
    // Numbers are taken as text and read here: CLI11 would read 016 as octal and 0x10 as hex.
    std::string frames;
    CLI::Option* framesOption =
        cli.add_option("--frames", frames, "Number of frames to run, then quit");
    std::string dataDir;
    CLI::Option* dataDirOpt = cli.add_option(
        "--data-dir", dataDir, "Folder for saved progress (default: $XDG_DATA_HOME/dayshift)");
    std::string analyticsLog;
    CLI::Option* analyticsLogOpt = cli.add_option(
        "--analytics-log", analyticsLog,
        "Append analytics events, one JSON line each, to this file (default: in the data folder)");
    std::string levelText;
    CLI::Option* levelOpt =
        cli.add_option("--level", levelText, "Start level N (1 is the first, see --list-levels)");
    std::string recipe;
    CLI::Option* recipeOpt = cli.add_option(
        "--recipe", recipe, "Start the kitchen level that cooks this recipe (e.g. Scrambled_Egg)");
    cli.add_flag(
        "--autoplay", o.autoplay,
        "Let the bot play the level through the touch controls (with --level or --recipe)");
    cli.add_flag("--list-levels", o.listLevels, "Print the level table and quit");
    cli.add_flag("--check-scenes", o.checkScenes,
                 "Build both scenes and every level, report unset references, quit");
    std::string screenshot;
    cli.add_option("--screenshot", screenshot,
                   "Write the last rendered frame as a PNG (with --frames: render N frames)");
    cli.add_flag("--fullscreen", o.fullscreen, "Open the window full screen (F11 toggles)");
    std::string seedText;
    CLI::Option* seedOpt =
        cli.add_option("--seed", seedText,
                       "Seed of every random choice, to repeat a run exactly (default: clock)");
    std::string windowSize;
    CLI::Option* windowSizeOpt =
        cli.add_option("--window-size", windowSize, "Window size WxH in points (default 1280x720)");

    // Stray arguments are reported here, in the order the user typed them.
    cli.allow_extras();
    // CLI11 takes a vector in reverse order and reads it from the back. {dayshift, --level, 3}
    // becomes {3, --level, dayshift}, and dropping the last element removes the program name. The
    // empty check keeps pop_back off an empty list.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    if (!reversed.empty())
        reversed.pop_back();  // program name
    try {
        cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // Help is a normal ending: exitCode keeps its default 0 and options stays empty.
        ParseOutcome out;
        out.message = cli.help();
        return out;
    } catch (const CLI::ParseError& e) {
        return Fail(e.what());
    }
    // With allow_extras an unknown flag does not throw but lands in remaining(), so this is where
    // it is refused.
    if (const std::vector<std::string> extras = cli.remaining(); !extras.empty())
        return Fail(
            fmt::format("The following arguments were not expected: {}", fmt::join(extras, " ")));
    if (framesOption->count() > 0) {
        const std::optional<int> n = Decimal(frames);
        if (!n || *n < 1 || *n > 100000000)
            return Fail(fmt::format("--frames {} is not a whole decimal number from 1 to 100000000",
                                    frames));
        o.frames = *n;
    }
    int level = -1;
    if (levelOpt->count() > 0) {
        const std::optional<int> n = Decimal(levelText);
        if (!n)
            return Fail(fmt::format("--level {} is not a whole decimal number (see --list-levels)",
                                    levelText));
        level = *n;
    }
    // count(), not an empty string, decides whether the flag was given, so an explicitly empty
    // value can be refused.
    if (dataDirOpt->count() > 0 && dataDir.empty())
        return Fail("--data-dir needs a folder; an empty path is not one");
    if (recipeOpt->count() > 0) {
        if (levelOpt->count() > 0)
            return Fail("--level and --recipe both choose the level; give one of them");
        std::variant<int, std::string> found = RecipeLevel(recipe);
        if (const std::string* problem = std::get_if<std::string>(&found))
            return Fail(*problem);
        // The text names both the flag and the level it led to; a recipe found at index 4 is
        // reported as level 5.
        const std::string asked =
            fmt::format("--recipe {}: level {}", recipe, std::get<int>(found) + 1);
        if (std::string problem = LevelProblem(std::get<int>(found), asked); !problem.empty())
            return Fail(problem);
        o.level = std::get<int>(found);
    }
    if (levelOpt->count() > 0) {
        // Level N is index N - 1; the subtraction cannot overflow (0 and below are refused).
        const int index = level >= 1 ? level - 1 : -1;
        // The message uses `level`, not `index`, so --level 0 is reported as 0 and not as the -1
        // that stands for it here.
        if (std::string problem = LevelProblem(index, fmt::format("--level {}", level));
            !problem.empty())
            return Fail(problem);
        o.level = index;
    }
    if (o.autoplay && !o.level)
        return Fail("--autoplay needs a level to play: add --level N or --recipe NAME");
    if (windowSizeOpt->count() > 0) {
        const std::optional<std::pair<int, int>> size = WindowSize(windowSize);
        if (!size)
            return Fail(fmt::format(
                "--window-size {} is not WxH with each side from 160 to 7680 (e.g. 640x360)",
                windowSize));
        if (o.headless)
            return Fail("--window-size needs the window; drop --headless");
        o.windowWidth = size->first;
        o.windowHeight = size->second;
    }
    if (seedOpt->count() > 0) {
        std::uint64_t seed = 0;
        const char* end = seedText.data() + seedText.size();
        // The unsigned type makes from_chars refuse a minus sign, and a value above the 64-bit
        // maximum sets ec instead of wrapping round.
        const auto [at, ec] = std::from_chars(seedText.data(), end, seed);
        if (seedText.empty() || ec != std::errc{} || at != end)
            return Fail(fmt::format(
                "--seed {} is not a whole decimal number from 0 to 18446744073709551615",
                seedText));
        o.seed = seed;
    }
    if (dataDirOpt->count() > 0)
        o.dataDir = dataDir;
    if (analyticsLogOpt->count() > 0) {
        if (analyticsLog.empty())
            return Fail("--analytics-log needs a file; an empty path is not one");
        o.analyticsLog = analyticsLog;
    }
    // --frames 600 and no flag at all leave the same number in `frames`; this records which it
    // was.
    o.framesGiven = framesOption->count() > 0;
    if (!screenshot.empty()) {
        if (o.headless)
            return Fail("--screenshot needs the window; drop --headless (Xvfb works)");
        o.screenshot = screenshot;
    }
    // Reached only when no check above failed; a filled `options` is what marks success.
    ParseOutcome out;
    out.options = o;
    return out;
}

}  // namespace app
