// StrawberryShake: the strawberry shake's objects in the hotel kitchen.
//
// One root, "Strawberry_Shake", switched off until the recipe starts: the script with its hand
// slots, the drinks fridge by the east wall (fridge below, freezer above, a bowl in each), the
// blender with its jug and lid at the east end of the back counter, the milk, sugar, cream
// cone and the glass on its plate beside it, a placement target with a ghost for every drop,
// a pour copy for every action, and the effects. The doors and the timer bind themselves.
#pragma once

#include "content/recipes/KitchenRecipes.h"
#include "game/recipes/Recipe_Holder.h"

namespace content {

// Builds the root (switched off) under site.recipes and returns its holder.
game::Recipe_Holder BuildStrawberryShake(const RecipeSite& site);

}  // namespace content
