// Level_Encoder: the lock table flattened into the two lists the lock file holds.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "game/save/Recipe_Data_For_Saving.h"

namespace game {

class Level_Encoder final : public engine::Behaviour {
public:
    std::vector<Recipe> All_Recipes_InOrder;
    std::vector<Recipe_Data_For_Saving> LockUnlock_Recipes_InOrder;

    // Both lists anew from `current_Data`, in its order.
    void Encoding(const Recipe_Lock_Table& current_Data);
    // The table the two lists make: entry i from entry i of each (as far as the first list
    // goes; the lists are checked before they get here).
    Recipe_Lock_Table Decoding() const;
};

}  // namespace game
