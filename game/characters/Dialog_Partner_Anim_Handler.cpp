/*
 * Plays a dialogue partner's animation states by index, starting with the one set in the scene.
 * The enum overload forwards to the int one, which is also registered by name.
 */
#include "game/characters/Dialog_Partner_Anim_Handler.h"

#include "engine/animation/Animator.h"

namespace game {

Dialog_Partner_Anim_Handler::Dialog_Partner_Anim_Handler() {
    // The cast selects the int overload, as the name alone is ambiguous.
    Expose("Update_Anim_State", static_cast<void (Dialog_Partner_Anim_Handler::*)(int)>(
                                    &Dialog_Partner_Anim_Handler::Update_Anim_State));
}

void Dialog_Partner_Anim_Handler::Start() {
    Update_Anim_State(Animation_State);
}

void Dialog_Partner_Anim_Handler::Update_Anim_State(Partner_Animations state) {
    Update_Anim_State(static_cast<int>(state));
}

void Dialog_Partner_Anim_Handler::Update_Anim_State(int state) {
    // Kept even when nothing can be played, such as with no animator.
    Animation_State = static_cast<Partner_Animations>(state);
    if (state < 0 || state >= static_cast<int>(Anim_Bool_Id.size()) || !Partner_Animator)
        return;
    // Play finds the layer that holds the state.
    Partner_Animator->Play(Anim_Bool_Id[state]);
}

void Dialog_Partner_Anim_Handler::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("Partner_Animator", Partner_Animator);
}

}  // namespace game
