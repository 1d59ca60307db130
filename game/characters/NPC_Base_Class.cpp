#include "game/characters/NPC_Base_Class.h"

#include "engine/animation/Animator.h"

namespace game {

void NPC_Ani_Beh_Base_Class::Update_Anim_State(NPC_Animation_Enum state) {
    Animation_State = state;
    const int i = static_cast<int>(state);
    if (i < 0 || i >= static_cast<int>(Anim_Bool_Id.size()) || !_Animator)
        return;
    // Asked every frame while walking: a state already playing goes on rather than restart.
    if (_Animator->GetCurrentStateName(0) == Anim_Bool_Id[i] && !_Animator->IsInTransition(0))
        return;
    _Animator->Play(Anim_Bool_Id[i]);
}

}  // namespace game
