/*
 * Builds the animation record on the Animator that GetComponentInChildren finds, then asks for
 * Laying once.
 */
#include "game/characters/Laying_NPC.h"

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"

namespace game {

void Laying_NPC::Start() {
    NPC_Anim_Beh = NPC_Ani_Beh_Base_Class(GetComponentInChildren<engine::Animator>());
    NPC_Anim_Beh.Update_Anim_State(NPC_Animation_Enum::Laying);
}

}  // namespace game
