// RecipeLockFile: the lock file's text, "LockUnlock_Recipes_Info" in the data folder.
//
// One line of JSON holding the two parallel lists of the encoder, members in order, the
// recipes as their numbers:
//   {"All_Recipes_InOrder":[0,1,...],"LockUnlock_Recipes_InOrder":[{"Is_Locked":false,
//    "Recipe_ID":0,"R_Unlock":1},...]}
// Reading is strict: anything that is not that shape (not JSON, a wrong type, a recipe number
// out of range, lists of unequal length, a recipe listed twice) is refused with a reason, so a
// damaged file never becomes a half-empty table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Result.h"
#include "game/save/Recipe_Data_For_Saving.h"

namespace game {

// The encoder's two lists.
struct Recipe_Lock_Lists {
    std::vector<Recipe> All_Recipes_InOrder;
    std::vector<Recipe_Data_For_Saving> LockUnlock_Recipes_InOrder;
};

// The file's text for `lists`.
std::string Write_Lock_Lists(const Recipe_Lock_Lists& lists);
// Reads `text` over `lists`: a member the text does not have keeps its list. Fails, leaving
// `lists` as it was, on anything but the file's shape.
engine::Status Read_Lock_Lists(std::string_view text, Recipe_Lock_Lists& lists);
// The table the two lists make, entry i from entry i of each; fails on lists of unequal length
// or a recipe listed twice.
engine::Result<Recipe_Lock_Table> Zip_Lock_Lists(const Recipe_Lock_Lists& lists);

}  // namespace game
