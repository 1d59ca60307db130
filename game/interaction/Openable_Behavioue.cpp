#include "game/interaction/Openable_Behavioue.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/interaction/GlowingMaterial_Setting_Cooking.h"

namespace game {

Openable_Behavioue::Openable_Behavioue() {
    Expose("Call_OpenAbleEvent", &Openable_Behavioue::Call_OpenAbleEvent);
}

void Openable_Behavioue::Set_Opnable_State(bool State) {
    Is_Locked = State;
}

void Openable_Behavioue::Enable_OpenAble_Event(bool can) {
    CanUseEvent = can;
}

void Openable_Behavioue::Call_OpenAbleEvent() {
    if (CanUseEvent)
        Open_Behaviour.Invoke();
    // A glowing openable is a one-time step: hide it from the look ray once used.
    if (auto* glow = GetComponent<GlowingMaterial_Setting_Cooking>()) {
        glow->Remove_Glowing();
        if (auto* collider = GetComponent<engine::Collider>())
            collider->SetEnabled(false);
    }
}

}  // namespace game
