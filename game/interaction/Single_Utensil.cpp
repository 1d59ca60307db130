/*
 * Passes a wanted on or off state to one utensil's object, leaving Is_Enable itself unchanged.
 */
#include "game/interaction/Single_Utensil.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace game {

void Single_Utensil::Change_Active_State_To(bool _state) {
    if (!Utensil) {
        engine::Log("UTENSIL: an entry has no utensil; state {} not applied", _state);
        return;
    }
    Utensil->SetActive(_state);
}

}  // namespace game
