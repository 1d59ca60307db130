/*
 * Sets the two-scene build list, whose order must match kMenuScene and kGameplayScene, and
 * registers the level and crowd templates.
 */
#include "content/scenes/Scenes.h"

#include <string>

#include "content/levels/LevelRoots.h"
#include "content/world/Crowd.h"
#include "engine/World.h"

namespace content {

void RegisterScenes() {
    engine::SceneManager::SetBuildList({{std::string(kMenuSceneName), BuildMenuScene},
                                        {std::string(kGameplaySceneName), BuildGameplayScene}});
    RegisterLevelTemplates();
    RegisterCrowdTemplates();
}

}  // namespace content
