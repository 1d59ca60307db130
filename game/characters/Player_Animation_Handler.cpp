/*
 * Every change of state ends in the int overload of Update_Anim_State, whether it comes from
 * OnEnable, a dialog line or a delayed call. That method records the state and plays the name
 * found at its index.
 */
#include "game/characters/Player_Animation_Handler.h"

#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "game/core/StaticVariables_Cooking.h"

namespace game {

Player_Animation_Handler::Player_Animation_Handler() {
    // The cast selects the int overload, since the name has two.
    Expose("Update_Anim_State", static_cast<void (Player_Animation_Handler::*)(int)>(
                                    &Player_Animation_Handler::Update_Anim_State));
    Expose("Set_Time", &Player_Animation_Handler::Set_Time);
    Expose("Update_Anim_State_Delay", &Player_Animation_Handler::Update_Anim_State_Delay);
}

void Player_Animation_Handler::OnEnable() {
    // The order must match Player_Animations_Enum, because the enum's value is the index: 4 gives
    // Idle.
    Anim_Bool_Id = {"Locomotion",    "File_Interacting", "Communicating", "Bed_Lay_Down",
                    "Idle",          "Take_Medication",  "Stay_On_Bed",   "WheelChairSittingIdle",
                    "Chair_Standup", "Bed_GetUp",        "Sitting_Down",  "Patient_Laying_Talk",
                    "Walking_RWS",   "Walking_FWD",      "Same"};
    // When set, the component's own Animation_State is played and the level table is not
    // consulted.
    if (is_Init_Depends_On_level) {
        Update_Anim_State(Animation_State);
        return;
    }
    const int c = StaticVariables_Cooking::MainCase_ID;
    const int l = StaticVariables_Cooking::Level_ID;
    // The case is checked before its level list is indexed. Case 1, level 2 needs at least two
    // cases, and three entries in the second.
    if (c < 0 || c >= static_cast<int>(Level_Strat_Anim.size()) || l < 0 ||
        l >= static_cast<int>(Level_Strat_Anim[c].Anim_Type.size())) {
        engine::Log("Player_Animation_Handler: no start state for case {} level {}", c, l);
        return;
    }
    Update_Anim_State(Level_Strat_Anim[c].Anim_Type[l]);
}

void Player_Animation_Handler::Update_Anim_State(Player_Animations_Enum state) {
    Update_Anim_State(static_cast<int>(state));
}

void Player_Animation_Handler::Update_Anim_State(int state) {
    // Recorded even for Same or an index out of range, so this field can differ from the state
    // that is playing.
    Animation_State = static_cast<Player_Animations_Enum>(state);
    if (state == static_cast<int>(Player_Animations_Enum::Same) || state < 0 ||
        state >= static_cast<int>(Anim_Bool_Id.size()))
        return;
    if (Player_Animator)
        Player_Animator->Play(Anim_Bool_Id[state]);
}

void Player_Animation_Handler::Set_Time(float seconds) {
    t = seconds;
}

void Player_Animation_Handler::Update_Anim_State_Delay(int state) {
    // The delay is passed by value, so Set_Time must come first: Set_Time(2) and then a call with
    // 4 plays Idle after two seconds.
    StartCoroutine(Delayed(t, state));
}

engine::Routine Player_Animation_Handler::Delayed(float seconds, int state) {
    co_await engine::wait_seconds(seconds);
    Update_Anim_State(state);
    t = 0.0f;
}

void Player_Animation_Handler::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("Player_Animator", Player_Animator);
}

}  // namespace game
