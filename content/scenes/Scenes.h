// Scenes: the game's build list and the builders of its two scenes.
//
// Build index 0 is the menu ("MainMenu": the home panel and the level selection screen);
// index 1 is the gameplay scene ("Gameplay_2": the shared world, the player, the managers, the
// canvases and the pre-placed kitchen level roots). The other level roots are templates
// "Level" + index, built by the level bootstrap when their level is played.
#pragma once

#include <string_view>

namespace content {

inline constexpr int kMenuScene = 0;
inline constexpr int kGameplayScene = 1;
inline constexpr std::string_view kMenuSceneName = "MainMenu";
inline constexpr std::string_view kGameplaySceneName = "Gameplay_2";

// Sets the current world's build list and registers every level template in it.
void RegisterScenes();

// The scene builders (they run inside the world's construction).
void BuildMenuScene();
void BuildGameplayScene();

}  // namespace content
