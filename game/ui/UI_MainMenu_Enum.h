// UI_MainMenu_Enum: the cooking menu's panels. The values are stored with the menu's panel
// list, so they never change.
#pragma once

namespace game {

enum class UI_MainMenu_Enum : int {
    None = 0,                      // no panel
    MianMenu = 1,                  // the home panel
    Recipe_Selction_Menu = 2,      // the recipe cards
    Recipe_Explaination_Menu = 3,  // the chosen recipe's ingredients
    LoadingScreen = 4,             // the loading bar
    Manager_Dialog_Panel = 5,      // the kitchen manager's lines
};

}  // namespace game
