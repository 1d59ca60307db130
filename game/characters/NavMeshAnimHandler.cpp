/*
 * Both overloads and the start state go through PlayOn, and differ only in the layer they pass.
 */
#include "game/characters/NavMeshAnimHandler.h"

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"

namespace game {

NavMeshAnimHandler::NavMeshAnimHandler() {
    // The cast picks the int overload, as the name alone would be ambiguous.
    Expose("Update_Anim_State",
           static_cast<void (NavMeshAnimHandler::*)(int)>(&NavMeshAnimHandler::Update_Anim_State));
}

void NavMeshAnimHandler::Start() {
    Char_Animator = GetComponentInChildren<engine::Animator>();
    // Comes after the Animator lookup, because PlayOn plays nothing without one.
    PlayOn(static_cast<int>(Animation_State), 0);
    m_Rigidbody = GetComponent<engine::Rigidbody>();
}

void NavMeshAnimHandler::Update_Anim_State(NavMeshChar_Animations state) {
    PlayOn(static_cast<int>(state), 0);
}

void NavMeshAnimHandler::Update_Anim_State(int state) {
    PlayOn(state, -1);
}

void NavMeshAnimHandler::PlayOn(int state, int layer) {
    // Stored before the range check, so an index outside the names is still recorded though
    // nothing plays.
    Animation_State = static_cast<NavMeshChar_Animations>(state);
    if (state < 0 || state >= static_cast<int>(Anim_Bool_Id.size()) || !Char_Animator)
        return;
    Char_Animator->Play(Anim_Bool_Id[state], layer);
}

}  // namespace game
