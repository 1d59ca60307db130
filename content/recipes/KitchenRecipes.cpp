#include "content/recipes/KitchenRecipes.h"

#include "content/recipes/AmericanoCoffee.h"
#include "content/recipes/CoffeeRecipe.h"
#include "content/recipes/ScrambledEggs.h"
#include "content/recipes/StrawberryShake.h"

namespace content {

std::vector<game::Recipe_Holder> BuildKitchenRecipes(const RecipeSite& site) {
    std::vector<game::Recipe_Holder> holders;
    if (!site.recipes)
        return holders;
    holders.push_back(BuildCoffeeRecipe(site));
    holders.push_back(BuildScrambledEggs(site));
    holders.push_back(BuildAmericanoCoffee(site));
    holders.push_back(BuildStrawberryShake(site));
    return holders;
}

}  // namespace content
