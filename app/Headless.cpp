/*
 * Runs the game with no window and turns what happened into printed text and an exit code.
 * RunHeadless builds a world, registers the scenes, loads the one StartScene picks, then either
 * ticks it for a number of frames or hands it to the bot. StartScene and PrintAutoplayResult also
 * serve the windowed run, so both kinds of run start the same scene and word a bot's ending alike.
 */
#include "app/Headless.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "app/bot/Autoplay.h"
#include "content/LevelTable.h"
#include "content/scenes/Scenes.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "game/core/PrefKeys.h"

namespace app {

int StartScene(const Options& opt) {
    if (!opt.level)
        return content::kMenuScene;
    // Has to be stored before the gameplay scene loads; the callers pass StartScene as the
    // argument of LoadSceneImmediately, which gives that order.
    engine::PlayerPrefs::SetInt(game::PrefKeys::currentLevel, *opt.level);
    return content::kGameplayScene;
}

namespace {

constexpr double kTidySeconds = 5.0;

// With --autoplay: the bot plays the level and the run ends with its result.
int RunAutoplay(engine::World& world, const Options& opt) {
    // ParseOptions refuses --autoplay without a level and any index that has no table entry, so
    // neither the level nor the entry is checked again.
    const content::LevelEntry* entry = content::FindLevel(*opt.level);
    fmt::print("Autoplay: level {} ({})\n", entry->index + 1, entry->script);
    std::fflush(stdout);
    // opt.frames holds 600 even when the flag is absent, which would stop the bot after 10 s;
    // framesGiven picks the limit of 216000 frames instead.
    const std::uint64_t frames =
        opt.framesGiven ? static_cast<std::uint64_t>(opt.frames) : kAutoplayFrameLimit;
    // After the level the bot stays a moment to close what shows over the success dialogue.
    AutoplaySettings settings;
    settings.afterSuccess = kTidySeconds;
    const PlayResult result = Play(world, settings, frames, [](const Objective& o) {
        fmt::print("[{:6.1f} s] {}\n", o.time, o.text);
        std::fflush(stdout);
    });
    return PrintAutoplayResult(
        result.state, result.gameSeconds, result.frames,
        result.objectives.empty() ? "(none)" : result.objectives.back().text);
}

}  // namespace

int PrintAutoplayResult(PlayState state, double gameSeconds, std::uint64_t frames,
                        const std::string& lastObjective) {
    switch (state) {
        case PlayState::Succeeded:
            fmt::print(
                "Autoplay: success: the success dialogue shows after {:.1f} s of game time "
                "({} frames)\n",
                gameSeconds, frames);
            return 0;
        case PlayState::Stuck:
            // Prints the default stuckSeconds, which is right as long as callers leave that
            // setting alone; RunAutoplay above changes only afterSuccess.
            fmt::print(
                "Autoplay: stuck at {:.1f} s: nothing new for {:.0f} s; last objective: {}\n",
                gameSeconds, AutoplaySettings{}.stuckSeconds, lastObjective);
            return 1;
        case PlayState::Playing:
            break;
    }
    fmt::print("Autoplay: not finished after {} frames ({:.1f} s); last objective: {}\n", frames,
               gameSeconds, lastObjective);
    return 1;
}

int RunHeadless(const Options& opt) {
    engine::World world;
    content::RegisterScenes();
    world.LoadSceneImmediately(StartScene(opt));
    if (opt.autoplay)
        return RunAutoplay(world, opt);
    // The menu's Quit ends the run early, as it closes the window.
    int frames = 0;
    while (frames < opt.frames && !world.quitRequested()) {
        world.Tick(1.0 / 60.0);
        ++frames;
    }
    fmt::print("{} scene: {} frames, {:.2f} s of game time", world.activeScene().name(), frames,
               world.time().time);
    if (opt.level)
        fmt::print(", level {} ({})", *opt.level + 1, content::FindLevel(*opt.level)->script);
    fmt::print("\n");
    return 0;
}

void PrintLevelTable() {
    for (const content::LevelEntry& e : content::Levels())
        fmt::print("{:>2}  {:<30} {:<8} {:<12} {}\n", e.index + 1, e.script,
                   content::KindName(e.kind), e.available ? "available" : "unavailable", e.summary);
}

}  // namespace app
