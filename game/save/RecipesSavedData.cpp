/*
 * Builds the starting lock table and looks up records in the current one.
 */
#include "game/save/RecipesSavedData.h"

#include <algorithm>

namespace game {

Recipe_Lock_Table RecipesSavedData::Default_Table() {
    Recipe_Lock_Table table;
    const int count = static_cast<int>(kRecipeNames.size());
    for (int k = 0; k < count; ++k) {
        // The last recipe names itself: with 5 recipes, k = 4 gives min(5, 4) = 4.
        const auto next = static_cast<Recipe>(std::min(k + 1, count - 1));
        table.emplace_back(static_cast<Recipe>(k), Recipe_Data_For_Saving{k != 0, k, next});
    }
    return table;
}

// The pointer leads into the vector, so adding entries or replacing the table can leave it
// dangling.
Recipe_Data_For_Saving* RecipesSavedData::Find(Recipe recipe) {
    auto it = std::find_if(Recipes_Save_Data.begin(), Recipes_Save_Data.end(),
                           [recipe](const auto& entry) { return entry.first == recipe; });
    return it == Recipes_Save_Data.end() ? nullptr : &it->second;
}

}  // namespace game
