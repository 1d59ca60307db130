/*
 * Raises the content event when a one-way run ends. A pick-up flight sets its start and end poses
 * first, then starts through the same switch as other runs.
 */
#include "game/interaction/Custom_Animator.h"

#include "engine/Transform.h"

namespace game {

Custom_Animator::Custom_Animator() {
    Expose("Custom_Animation_Complete_Event", &Custom_Animator::Custom_Animation_Complete_Event);
    Expose("Pick_item_Anim", &Custom_Animator::Pick_item_Anim);
}

void Custom_Animator::On_One_Way_End() {
    Custom_Animation_Complete_Event();
}

void Custom_Animator::Custom_Animation_Complete_Event() {
    Action_Event.Invoke();
}

void Custom_Animator::Pick_item_Anim() {
    _Animation_Handler.Aim_At_Parent_Origin(*transform);
    Single_Button_On_OFF();
}

}  // namespace game
