// dayshift: the game executable.
#include <cstdio>
#include <string>
#include <vector>

#include "app/Headless.h"
#include "app/Options.h"
#include "app/SceneChecker.h"
#include "app/Windowed.h"
#include "content/ui/StoreLinks.h"
#include "engine/Files.h"
#include "engine/FolderLock.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "game/core/PrefKeys.h"
#include "platform/LocalAds.h"
#include "platform/LocalAnalytics.h"
#include "platform/LocalDevice.h"
#include "platform/LocalStoreReview.h"
#include "platform/RecordingDevice.h"

// Turns the command line into one run of the game and hands its result back as the process exit
// code. Parse messages and the two reports return early, before a data folder is resolved. A real
// run resolves and locks its folder, points files and preferences at it, seeds the random numbers,
// installs the platform services and then enters the headless or the windowed run. That order
// matters because the later steps write into the folder or read from what the earlier ones set up.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv, argv + argc);
    const app::ParseOutcome parsed = app::ParseOptions(args);
    // Having no options isn't always a failure: with exit code 0 the message is the requested
    // output and goes to stdout, otherwise to stderr.
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        std::fputc('\n', parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    const app::Options& opt = *parsed.options;

    // Reports that need no saved progress.
    if (opt.listLevels) {
        app::PrintLevelTable();
        return 0;
    }
    if (opt.checkScenes) {
        const app::SceneCheck check = app::CheckScenes();
        app::PrintSceneCheck(check, stdout);
        // A failed check gives 1, while a missing display or an unusable or locked folder gives 2,
        // so scripts can tell them apart.
        return check.ok() ? 0 : 1;
    }

    if (!opt.headless) {
        if (const std::string reason = app::NoDisplayReason(); !reason.empty()) {
            std::fprintf(stderr, "dayshift: %s\n", reason.c_str());
            return 2;
        }
    }

    std::optional<std::filesystem::path> dir;
    if (opt.dataDir)
        dir = *opt.dataDir;
    auto folder = engine::ResolveDataFolder(dir);
    if (!folder) {
        std::fprintf(stderr, "dayshift: unusable data folder: %s\n",
                     engine::EscapeControl(folder.error()).c_str());
        return 2;
    }
    // Held until the process ends: a second copy on this folder stops here.
    auto lock = engine::FolderLock::Acquire(folder.value());
    if (!lock) {
        std::fprintf(stderr, "dayshift: %s\n", engine::EscapeControl(lock.error()).c_str());
        return 2;
    }
    engine::Files::UseFolder(folder.value());
    // Must come after the lock: without it, a temp file found here could belong to another copy
    // still writing it.
    if (const int removed = engine::Files::RemoveLeftoverTemps(); removed > 0)
        engine::Log("FILES: removed {} leftover temp file(s) of an interrupted write", removed);
    engine::PlayerPrefs::Use(engine::SqlitePrefs::Open(folder.value() / "prefs.db"));

    // Headless runs (tests, bots) never launch a browser; they record what would open.
    if (opt.headless)
        platform::Device::Install(std::make_unique<platform::RecordingDevice>());
    else
        platform::Device::Install(std::make_unique<platform::LocalDevice>());

    // Only an absent option falls back to the clock, so an explicit seed of 0 is kept.
    const std::uint64_t seed = opt.seed.value_or(engine::Random::ClockSeed());
    engine::Random::Seed(seed);
    engine::Log("random seed {} (repeat this run with --seed {})", seed, seed);

    // The desktop's own ad network (consent asked once), analytics file and rating card.
    platform::Ads::Install(
        std::make_unique<platform::LocalAds>(platform::LocalAds::ConsentRule::AskOnce));
    // A path given on the command line is used as it stands, not joined to the data folder.
    platform::Analytics::Install(std::make_unique<platform::LocalAnalytics>(
        opt.analyticsLog ? std::filesystem::path(*opt.analyticsLog)
                         : folder.value() / platform::LocalAnalytics::kFileName));
    platform::StoreReview::Install(std::make_unique<platform::LocalStoreReview>(
        game::PrefKeys::DontShowMeAgain, content::kStorePageUrl));

    // The code is kept rather than returned at once, so that the teardown below runs after either
    // kind of run.
    const int code = opt.headless ? app::RunHeadless(opt) : app::RunWindowed(opt);
    platform::Ads::Install(nullptr);
    platform::Analytics::Install(nullptr);
    platform::StoreReview::Install(nullptr);
    // The store closes while the folder is still locked.
    engine::PlayerPrefs::Use(nullptr);
    return code;
}
