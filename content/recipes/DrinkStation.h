// DrinkStation: what the coffee recipes share at the kitchen's coffee machine.
//
// The machine itself is a station of the kitchen (west side counter). The drinks add its power
// dial (a switch the Open button turns), the spout arm with the drip tray where the kettle
// brews, and the brewing effect: the power lamp lit and steam over the machine.
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "content/recipes/RecipeKit.h"

namespace content {

// Kitchen space: the machine's middle, the middle of its top, where the kettle brews, and how
// far into the room the player stands facing it.
inline constexpr glm::vec3 kMachine{-5.4f, 1.15f, -1.0f};
inline constexpr glm::vec3 kMachineTop{-5.4f, 1.40f, -1.05f};
inline constexpr glm::vec3 kBrewSpot{-5.36f, 0.91f, -0.55f};
inline constexpr float kDrinkStandX = -3.7f;

struct DrinkMachine {
    Switch power;                           // tagged "Open_Able", its collider off
    engine::GameObject* brewing = nullptr;  // lamp and steam, off
};

// The machine's parts a recipe uses, under `parent` (a root on the kitchen's frame).
DrinkMachine MakeDrinkMachine(engine::Transform* parent, const std::string& powerName);

}  // namespace content
