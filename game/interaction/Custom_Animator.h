// Custom_Animator: moves a kitchen object between two local poses with a curve-driven tween.
//
// Doors, lids, drawers and stirring spoons use it instead of authored clips. Each switch-on
// takes the object's pose as the start pose and moves the end pose (an offset in content) by
// it. Content binds the operations (see Tween_Animator) to buttons and event lists; a one-way
// run raises Action_Event when it settles. The tween steps in Update with the frame's scaled
// time, so a paused game holds every door where it is.
#pragma once

#include "engine/EventList.h"
#include "game/interaction/Tween_Animator.h"

namespace game {

class Custom_Animator final : public Tween_Animator {
public:
    engine::EventList Action_Event;

    Custom_Animator();

    // Raises Action_Event.
    void Custom_Animation_Complete_Event();
    // Flies from the current local pose to the parent's origin (unturned, unit scale).
    void Pick_item_Anim();

private:
    // Raises Action_Event (through Custom_Animation_Complete_Event).
    void On_One_Way_End() override;
};

}  // namespace game
