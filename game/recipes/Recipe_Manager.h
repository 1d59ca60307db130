// Recipe_Manager: starts the recipe a kitchen level cooks.
//
// One lives in the gameplay scene; the level bootstrap calls Start_New_Recipe once while a
// kitchen level loads. For now it only remembers and reports the recipe asked for.
// The recipe framework work adds the recipe holders, the HUD switches and the tutorial start.
#pragma once

#include "engine/Component.h"
#include "game/recipes/Recipe.h"

namespace game {

class Recipe_Manager : public engine::Behaviour {
public:
    // The recipe being cooked; set by Start_New_Recipe.
    Recipe _Current_Recipe = Recipe::Coffee;

    // Remembers `_This_Recipe` as the current one and logs it.
    void Start_New_Recipe(Recipe _This_Recipe);
};

}  // namespace game
