// Recipe_Seletctor: names the recipe a kitchen level root cooks.
#pragma once

#include "engine/Component.h"
#include "game/recipes/Recipe.h"

namespace game {

class Recipe_Seletctor : public engine::Behaviour {
public:
    Recipe _Recipe = Recipe::Coffee;  // handed to Recipe_Manager::Start_New_Recipe
};

}  // namespace game
