// RecipesSavedData: the recipe lock table the cooking menu shows, built with the default table
// when the component is created (only the coffee open, each recipe leading to the next).
#pragma once

#include "engine/Component.h"
#include "game/save/Recipe_Data_For_Saving.h"

namespace game {

class RecipesSavedData final : public engine::Behaviour {
public:
    Recipe_Lock_Table Recipes_Save_Data = Default_Table();

    // The table a first run starts from.
    static Recipe_Lock_Table Default_Table();
    // The record of `recipe`, or nullptr when the table has none.
    Recipe_Data_For_Saving* Find(Recipe recipe);
};

}  // namespace game
