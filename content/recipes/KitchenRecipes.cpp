#include "content/recipes/KitchenRecipes.h"

namespace content {

std::vector<game::Recipe_Holder> BuildKitchenRecipes(const RecipeSite& /*site*/) {
    return {};
}

}  // namespace content
