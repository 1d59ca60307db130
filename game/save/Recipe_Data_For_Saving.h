// Recipe_Data_For_Saving: one recipe's lock record as the lock file stores it.
#pragma once

#include <utility>
#include <vector>

#include "game/recipes/Recipe.h"

namespace game {

struct Recipe_Data_For_Saving {
    bool Is_Locked = false;            // the recipe cannot be chosen
    int Recipe_ID = 0;                 // the recipe's number
    Recipe R_Unlock = Recipe::Coffee;  // the recipe after it in the unlock order (kept only)

    bool operator==(const Recipe_Data_For_Saving&) const = default;
};

// The lock table: recipe to record, in insertion order (every walk over it relies on it).
using Recipe_Lock_Table = std::vector<std::pair<Recipe, Recipe_Data_For_Saving>>;

}  // namespace game
