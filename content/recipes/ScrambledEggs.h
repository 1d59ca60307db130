// ScrambledEggs: the scrambled-eggs recipe's objects in the hotel kitchen.
//
// One root, "Scrambled_Eggs", switched off until the recipe starts: the Scrambled_Eggs script
// with its hand slots, the pan on the shelf, the butter, eggs, bowls, whisk, spatula, plate and
// shakers by the stove and on the middle table, a placement target with a ghost for every
// drop, an animated copy for every action, the stove knob, the food states, the effects and the
// stove close-up camera. Every scene event is wired here to the step that answers it; the
// steps that bind their successor at run time (knob, salt, pepper) only get an empty entry.
#pragma once

#include "content/recipes/KitchenRecipes.h"
#include "game/recipes/Recipe_Holder.h"

namespace content {

// Builds the root (switched off) under site.recipes and returns its holder.
game::Recipe_Holder BuildScrambledEggs(const RecipeSite& site);

}  // namespace content
