/*
 * Splits the lock table into two parallel lists and joins them again by index.
 */
#include "game/save/Level_Encoder.h"

namespace game {

void Level_Encoder::Encoding(const Recipe_Lock_Table& current_Data) {
    All_Recipes_InOrder.clear();
    LockUnlock_Recipes_InOrder.clear();
    for (const auto& [recipe, record] : current_Data) {
        All_Recipes_InOrder.push_back(recipe);
        LockUnlock_Recipes_InOrder.push_back(record);
    }
}

Recipe_Lock_Table Level_Encoder::Decoding() const {
    Recipe_Lock_Table table;
    // Stops at the shorter list: 3 recipes with 2 records give 2 entries.
    for (std::size_t i = 0; i < All_Recipes_InOrder.size() && i < LockUnlock_Recipes_InOrder.size();
         ++i)
        table.emplace_back(All_Recipes_InOrder[i], LockUnlock_Recipes_InOrder[i]);
    return table;
}

}  // namespace game
