// StaticVariables_Cooking: the kitchen side's and the recipe menu's class-wide state.
//
// The same fields as the story holder (with storage of its own, see SharedStaticState), plus
// what only the kitchen and the recipe menu use. Waking it resets the flags but leaves the
// time scale to the menu and the kitchen.
#pragma once

#include <string>

#include "game/core/PrefKeys.h"
#include "game/core/SharedStaticState.h"

namespace game {

class StaticVariables_Cooking : public SharedStaticState<StaticVariables_Cooking> {
public:
    // Set when the kitchen's interaction hub starts; the menu's loading routine waits on it.
    static inline bool Scene_Loaded_Successfully = false;
    // A recipe was chosen in this run; cleared when a recipe level completes.
    static inline bool Is_Recipe_Selected_Yet = false;
    // The scene was started through the test start.
    static inline bool Is_In_Testing = false;
    static inline int MainMenu_UI_Handler_Instances = 0;
    static inline const std::string BG_Sound_Pref = PrefKeys::BG_Sound_Pref;
    static inline bool Is_Cooking_Levels = false;
    // Name of the recipe lock file in the data folder.
    static inline const std::string File_Name_LockUnlock_Recipes_Info = "LockUnlock_Recipes_Info";
    // The recipe-screen tutorial is waiting for the player.
    static inline bool Enable_LED_Tutorial = false;

    // Resets the flags and the stick; with Is_Testing, loads the start-up keys and starts
    // recipe Testing_id as if the menu had chosen it.
    void Awake() override;
};

}  // namespace game
