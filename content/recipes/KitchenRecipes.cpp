/*
 * Creates the kitchen's recipe roots and collects their holders in a fixed order, coffee first and
 * pizza last. Each builder gets the same site, whose recipe group is the parent of the roots.
 */
#include "content/recipes/KitchenRecipes.h"

#include <utility>

#include "content/recipes/AmericanoCoffee.h"
#include "content/recipes/CakeRecipe.h"
#include "content/recipes/CoffeeRecipe.h"
#include "content/recipes/PizzaRecipe.h"
#include "content/recipes/ScrambledEggs.h"
#include "content/recipes/StrawberryShake.h"
#include "engine/Transform.h"

namespace content {

Build RecipeRoot(const RecipeSite& site, std::string name) {
    Build root = Build::Object(std::move(name), site.recipes);
    // Without a kitchen the root keeps the pose it was created with.
    if (site.kitchen)
        root.transform()->SetPositionAndRotation(site.kitchen->position(),
                                                 site.kitchen->rotation());
    return root;
}

std::vector<game::Recipe_Holder> BuildKitchenRecipes(const RecipeSite& site) {
    std::vector<game::Recipe_Holder> holders;
    // With no group to hang the roots on, the caller gets an empty list.
    if (!site.recipes)
        return holders;
    holders.push_back(BuildCoffeeRecipe(site));
    holders.push_back(BuildScrambledEggs(site));
    holders.push_back(BuildAmericanoCoffee(site));
    holders.push_back(BuildStrawberryShake(site));
    holders.push_back(BuildCakeRecipe(site));
    holders.push_back(BuildPizzaRecipe(site));
    return holders;
}

}  // namespace content
