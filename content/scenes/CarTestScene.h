// CarTestScene: the car on a short route, from getting in to getting out.
//
// The scene "CarTest" holds a flat ground, the car with its agent and driving controller, the
// sit module, and one route: its start, two waypoints and the destination. Its trip script
// switches the sit module on; once she is seated it switches the route on, and the player
// drives by holding the race button. Arrival lets her out and writes kCarTestArrived on the
// objective panel. Tests drive it through the race button alone.
//
// It is not part of the game's build list: RegisterScenesWithCarTest appends it after the
// game's two scenes, so the menu and the gameplay scene keep indexes 0 and 1.
#pragma once

#include <string_view>

namespace content {

inline constexpr std::string_view kCarTestSceneName = "CarTest";
inline constexpr int kCarTestScene = 2;
inline constexpr std::string_view kCarTestArrived = "You have arrived.";
inline constexpr std::string_view kRaceButtonName = "RaceButton";

// Builds the scene (inside the world's construction).
void BuildCarTestScene();
// The game's build list and templates, with "CarTest" as build index 2.
void RegisterScenesWithCarTest();

}  // namespace content
