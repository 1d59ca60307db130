#include "app/Headless.h"

#include <fmt/format.h>

#include "content/LevelTable.h"
#include "content/scenes/Scenes.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "game/core/PrefKeys.h"

namespace app {

int StartScene(const Options& opt) {
    if (!opt.level)
        return content::kMenuScene;
    engine::PlayerPrefs::SetInt(game::PrefKeys::currentLevel, *opt.level);
    return content::kGameplayScene;
}

int RunHeadless(const Options& opt) {
    engine::World world;
    content::RegisterScenes();
    world.LoadSceneImmediately(StartScene(opt));
    world.RunFrames(opt.frames);
    fmt::print("{} scene: {} frames, {:.2f} s of game time", world.activeScene().name(), opt.frames,
               world.time().time);
    if (opt.level)
        fmt::print(", level {} ({})", *opt.level, content::FindLevel(*opt.level)->script);
    fmt::print("\n");
    return 0;
}

void PrintLevelTable() {
    for (const content::LevelEntry& e : content::Levels())
        fmt::print("{:>2}  {:<30} {:<8} {:<12} {}\n", e.index, e.script, content::KindName(e.kind),
                   e.available ? "available" : "unavailable", e.summary);
}

}  // namespace app
