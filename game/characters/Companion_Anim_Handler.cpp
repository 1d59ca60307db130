/*
 * Plays a companion's animation states by index and feeds the stick's strength to the animator
 * every frame. Both overloads end in the int version, which stores the state that Update then
 * reads.
 */
#include "game/characters/Companion_Anim_Handler.h"

#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"
#include "game/core/StaticVariables_Cooking.h"

namespace game {

Companion_Anim_Handler::Companion_Anim_Handler() {
    // The cast picks the int overload; the bare name would be ambiguous.
    Expose("Update_Anim_State", static_cast<void (Companion_Anim_Handler::*)(int)>(
                                    &Companion_Anim_Handler::Update_Anim_State));
}

void Companion_Anim_Handler::Start() {
    Update_Anim_State(Animation_State);
}

void Companion_Anim_Handler::Update() {
    if (!Companion_Animator)
        return;
    // A stick tilted 0.3 and 0.4 along its two axes gives 0.5.
    const float input = Animation_State == Companion_Animations::Idle
                            ? glm::length(StaticVariables_Cooking::Joy_Stick_Input)
                            : 0.0f;
    Companion_Animator->SetFloat("InputVertical", input);
}

void Companion_Anim_Handler::Update_Anim_State(Companion_Animations state) {
    Update_Anim_State(static_cast<int>(state));
}

void Companion_Anim_Handler::Update_Anim_State(int state) {
    // Stored before the range check, so an index without a name plays nothing but still counts as
    // not idle in Update.
    Animation_State = static_cast<Companion_Animations>(state);
    if (state < 0 || state >= static_cast<int>(Anim_Bool_Id.size()) || !Companion_Animator)
        return;
    Companion_Animator->Play(Anim_Bool_Id[state]);
}

void Companion_Anim_Handler::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("Companion_Animator", Companion_Animator);
}

}  // namespace game
