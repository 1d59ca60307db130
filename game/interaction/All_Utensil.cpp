/*
 * Shows or hides a list of kitchen utensils; adding an entry changes no object until the update
 * runs.
 */
#include "game/interaction/All_Utensil.h"

namespace game {

void All_Utensil::Update_State_of_Utensils() {
    for (Single_Utensil& entry : All_Utensils)
        entry.Change_Active_State_To(entry.Is_Enable);
}

void All_Utensil::Add_Utensils(engine::GameObject* This_Obj, bool _state) {
    All_Utensils.push_back(Single_Utensil{This_Obj, _state});
}

}  // namespace game
