// CoffeeRecipe: the coffee's objects in the hotel kitchen.
//
// One root, "Coffee_Recipie", switched off until the recipe starts: the script with its hand
// slots, the kettle, powder, sugar, milk and cup along the west side counter around the coffee
// machine, the machine's dial, a placement target with a ghost for every drop, the pouring
// copies, the brewing and cup effects, the footprints to the machine and on to the delivery
// window, and the spot at the machine where the tutorial stands the player.
#pragma once

#include <vector>

#include "content/recipes/KitchenRecipes.h"
#include "game/recipes/Recipe_Holder.h"

namespace engine {
class GameObject;
}

namespace content {

// Builds the root (switched off) under site.recipes and returns its holder.
game::Recipe_Holder BuildCoffeeRecipe(const RecipeSite& site);

// The objects the tutorial's follow hint points at, in the order the coffee asks for them
// (entry 0 is never pointed at), read from a root built by BuildCoffeeRecipe.
std::vector<engine::GameObject*> CoffeeHintOrder(engine::GameObject* coffeeRoot,
                                                 engine::GameObject* window);

}  // namespace content
