// Recipe_Holder: one recipe object of the kitchen and the recipe it cooks (scene data).
#pragma once

#include "game/recipes/Recipe.h"

namespace engine {
class GameObject;
}

namespace game {

struct Recipe_Holder {
    Recipe Recipe_Type = Recipe::Coffee;
    // The root carrying the recipe script, its Item_Manager and all its items; off until its
    // recipe starts.
    engine::GameObject* Recipe_Obj = nullptr;
};

}  // namespace game
