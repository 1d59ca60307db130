#include "content/scenes/Scenes.h"

#include <string>

#include "content/levels/LevelRoots.h"
#include "engine/World.h"

namespace content {

void RegisterScenes() {
    engine::SceneManager::SetBuildList({{std::string(kMenuSceneName), BuildMenuScene},
                                        {std::string(kGameplaySceneName), BuildGameplayScene}});
    RegisterLevelTemplates();
}

}  // namespace content
