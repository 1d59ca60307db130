// AmericanoCoffee: the black coffee's objects in the hotel kitchen.
//
// One root, "Americano_Coffee", switched off until the recipe starts: the script with its hand
// slots, the powder jar, water gallon, kettle and the tray with its cup on the west side
// counter by the coffee machine, the machine's switch, a placement target with a ghost for
// every pour, a pour copy for every action, and the effects. The timer step binds itself.
#pragma once

#include "content/recipes/KitchenRecipes.h"
#include "game/recipes/Recipe_Holder.h"

namespace content {

// Builds the root (switched off) under site.recipes and returns its holder.
game::Recipe_Holder BuildAmericanoCoffee(const RecipeSite& site);

}  // namespace content
