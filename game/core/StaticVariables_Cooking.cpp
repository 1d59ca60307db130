#include "game/core/StaticVariables_Cooking.h"

namespace game {

void StaticVariables_Cooking::Awake() {
    ResetOnCreation();
    if (Is_Testing) {
        Player_Prefs_Ini();
        Is_In_Testing = true;
        MainCase_ID = 0;
        Level_ID = Testing_id - 1;
        // The test start skips the menu's opening dialog, which is what normally sets it.
        Is_Game_Start = true;
    } else {
        Is_In_Testing = false;
    }
}

}  // namespace game
