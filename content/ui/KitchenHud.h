// KitchenHud: the kitchen canvas ("Canvas_Cooking") and the interaction hub that drives it.
//
// The canvas object carries the UI_Handler; its panel list follows UI_Enum: "FPS_Panel" (the
// stick, the look area and the pause button), "Pause_Panel", "Level_Complete_Panel" and
// "Level_Fail_Panel". Switching the canvas on shows no panel (UI_Handler), so a delayed call
// right after it puts the HUD in play (FPS). The interaction panel holds the four action
// buttons in a cluster bottom-right, under the right thumb; each switch-on hides them all and
// the hub's look ray offers them one by one. Above the play area: the objective banner top
// centre, the cooking timer below it (hidden until a recipe starts it, then flying to the
// top-left corner), a timed prompt line and the pick-up hint that the first pick hides.
//
// The menus' buttons call the UI_Handler handlers; what the gameplay flow adds (the next
// level, the way home) is bound by the scene, since a test scene has no flow.
//
// The hub ("GameManager") casts its ray from the kitchen look camera, which also carries the
// glow pulse every highlighted object shares.
#pragma once

#include "game/interaction/GameManager.h"

namespace engine {
class AudioSource;
class Camera;
class GameObject;
}  // namespace engine

namespace content {

struct Hud;

// Object names the bot, the tests and the recipes find the kitchen HUD by.
namespace kitchen_hud {
inline constexpr const char* kOpenButton = "Open_Button";
inline constexpr const char* kCloseButton = "Close_Button";
inline constexpr const char* kPickButton = "Pick_Button";
inline constexpr const char* kPlaceButton = "Place_Button";  // UI_Handler::Throw_Button
inline constexpr const char* kPauseButton = "Pause_Button";
inline constexpr const char* kBanner = "Objective_Banner";
inline constexpr const char* kBannerText = "Objective_Text";
inline constexpr const char* kBannerCount = "Objective_Count";  // "3 / 11"
inline constexpr const char* kTimer = "Cooking_Timer";
inline constexpr const char* kPickUpPrompt = "Pick_Up_Prompt";
}  // namespace kitchen_hud

// The kitchen's layers: items lying in the world, and the hints (ghosts of where an item goes)
// that the recipes without help hide from the look camera.
inline constexpr int kKitchenItemsLayer = game::GameManager::PickAble_Layer_index;
inline constexpr int kKitchenHelpLayer = 14;
// How far the look ray reaches from the camera, which orbits 1.8 m behind the player's head:
// about an arm's length and a step beyond her.
inline constexpr float kKitchenLookReach = 4.5f;

// Builds the kitchen canvas (switched off) and fills the kitchen fields of `hud`.
void BuildCookingCanvas(Hud& hud, engine::AudioSource* footsteps);

// Builds the interaction hub on "GameManager", looking through `lookCamera` (which gets the
// glow pulse) and driving the kitchen HUD of `hud`; `player` is the kitchen rig's body. The
// scene adds the recipe manager, the delivery window and the utensils.
game::GameManager* BuildKitchenHub(engine::Camera* lookCamera, engine::GameObject* player,
                                   const Hud& hud);

}  // namespace content
