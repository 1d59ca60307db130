// KitchenTestScene: the hotel kitchen with its HUD, its hub and one short scripted task.
//
// The scene "KitchenTest" is the kitchen a recipe stands in, without the rest of the day: the
// hotel, the kitchen rig, the kitchen canvas and the interaction hub, wired as the gameplay
// scene wires them, and a task root of its own ("KitchenTask") whose script walks the player
// through one cycle of every kind of step: pick the pan from the shelf, place it on the stove,
// turn the stove's knob. The banner announces each step; the script lights the next thing to
// use and waits for the event the interaction core raises. Tests play it through the HUD's
// own controls.
//
// It is not part of the game's build list: RegisterScenesWithKitchenTest appends it after the
// game's two scenes, so the menu and the gameplay scene keep indexes 0 and 1.
#pragma once

#include <array>
#include <string_view>

namespace content {

inline constexpr std::string_view kKitchenTestSceneName = "KitchenTest";
inline constexpr int kKitchenTestScene = 2;

// The banner texts of the task, in the order the steps show them.
inline constexpr std::array<std::string_view, 4> kKitchenTestSteps = {
    "Pick up the pan.", "Place the pan on the stove.", "Turn ON the stove.", "Done."};

// Builds the scene (inside the world's construction).
void BuildKitchenTestScene();
// The game's build list and templates, with "KitchenTest" as build index 2.
void RegisterScenesWithKitchenTest();

}  // namespace content
