// Custom_Animator: moves a kitchen object between two local poses with a curve-driven tween.
//
// Doors, lids, drawers and stirring spoons use it instead of authored clips. Each switch-on
// takes the object's pose as the start pose and moves the end pose (an offset in content) by
// it. Content binds the operations below to buttons and event lists; a one-way run raises
// Action_Event when it settles. The tween steps in Update with the frame's scaled time, so a
// paused game holds every door where it is.
#pragma once

#include "engine/EventList.h"
#include "engine/World.h"
#include "game/interaction/Animation_Handler.h"

namespace game {

class Custom_Animator final : public engine::Behaviour {
public:
    Animation_Handler _Animation_Handler;
    glm::vec3 Out_Pos_Value{0.0f};
    glm::vec3 Out_Rot_Value{0.0f};
    glm::vec3 Out_Scale_Value{1.0f};
    float One_Cycle = 0.0f;  // half-cycles done in a complete cycle (0 or 0.5)
    engine::EventList Action_Event;
    bool is_Open = false;  // the toggle state of Single_Button_On_OFF
    // All_Intrection_Sounds values; kept for content, nothing plays them here.
    int Open_Sound = 0;
    int close_Sound = 0;

    Custom_Animator();

    // Each switch-on: start pose = the current local pose, end pose moved by it.
    void OnEnable() override;
    // One tween step, then the boundary rule.
    void Update() override;

    // Runs towards the final pose.
    void Open_Anim();
    // Runs back towards the start pose.
    void Close_Anim();
    // Closes when is_Open, else opens; then flips is_Open.
    void Single_Button_On_OFF();
    // Starts a run out and back (Is_Complete_Cycle decides whether it comes back).
    void Do_Complete_Cycle();
    // Seconds per leg.
    void Set_TimeToComplete(float i);
    // Raises Action_Event.
    void Custom_Animation_Complete_Event();
    // Flies from the current local pose to the parent's origin (unturned, unit scale).
    void Pick_item_Anim();
};

}  // namespace game
