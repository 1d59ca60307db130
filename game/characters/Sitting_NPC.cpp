/*
 * Builds the animation record on the Animator that GetComponentInChildren finds, then asks for
 * Sitting once.
 */
#include "game/characters/Sitting_NPC.h"

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"

namespace game {

void Sitting_NPC::Start() {
    NPC_Anim_Beh = NPC_Ani_Beh_Base_Class(GetComponentInChildren<engine::Animator>());
    NPC_Anim_Beh.Update_Anim_State(NPC_Animation_Enum::Sitting);
}

}  // namespace game
