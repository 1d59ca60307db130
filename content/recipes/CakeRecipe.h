// CakeRecipe: the chocolate cake's objects in the hotel kitchen.
//
// One root, "Cake_Recipe", switched off until the recipe starts: the script with its hand
// slots, the bowl and tray on a rack at the middle table's west end, the ingredients along
// its back edge, a small fridge with the egg, a worktop oven, the plate with five topping
// slots and the cherries, a placement target for every step and an action copy for every
// action. The doors, the oven shelf and the timer are bound by the steps.
#pragma once

#include "content/recipes/KitchenRecipes.h"
#include "game/recipes/Recipe_Holder.h"

namespace content {

// Builds the root (switched off) under site.recipes and returns its holder.
game::Recipe_Holder BuildCakeRecipe(const RecipeSite& site);

}  // namespace content
