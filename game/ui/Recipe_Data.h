// Recipe_Data: one recipe card of the cooking menu.
//
// The lock flag is a copy: the menu takes it from the saved lock table every time the
// selection is refreshed.
#pragma once

#include "game/recipes/Recipe.h"

namespace engine {
class GameObject;
}

namespace game {

struct Recipe_Data {
    Recipe Recipe_Type = Recipe::Coffee;
    bool Is_Locked = true;
    int Recipe_ID = 0;  // copied into Level_ID when the recipe is started
    engine::GameObject* Lock_Image = nullptr;
    engine::GameObject* Glow_Image = nullptr;
    engine::GameObject* Recipe_Explaination = nullptr;  // its ingredients view
    engine::GameObject* Button = nullptr;               // the card; the scroll view snaps to it

    Recipe_Data() = default;
    Recipe_Data(Recipe recipe, bool is_Locked, int recipe_Id)
        : Recipe_Type(recipe), Is_Locked(is_Locked), Recipe_ID(recipe_Id) {}
};

}  // namespace game
