// PizzaRecipe: the fajita pizza's objects in the hotel kitchen.
//
// One root, "Pizza_Recipe", switched off until the recipe starts: the script with its hand
// slots, the tomato (lying sliced on the cutting board when the level opens), the bowl, pan,
// dough and sauce along the middle table, the six toppings in bowls along its front, the
// worktop oven, the serving tray and the table's two sauce bottles, with the pizza's states
// stacked in the pan.
#pragma once

#include "content/recipes/KitchenRecipes.h"
#include "game/recipes/Recipe_Holder.h"

namespace content {

// Builds the root (switched off) under site.recipes and returns its holder.
game::Recipe_Holder BuildPizzaRecipe(const RecipeSite& site);

}  // namespace content
