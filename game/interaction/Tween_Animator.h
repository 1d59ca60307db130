// Tween_Animator: the part every curve-driven kitchen animator shares.
//
// It owns the tween record and the operations content binds to buttons and event lists (open,
// close, toggle, complete cycle, leg time). Each switch-on takes the object's pose as the start
// pose and moves the end pose by it. Update steps the tween with the frame's scaled time (so a
// paused game holds every door where it is), applies the pose and follows the boundary rule. A
// derived animator says what the end of a one-way run means for it, and may add a height arc.
#pragma once

#include "engine/World.h"
#include "game/interaction/Animation_Handler.h"

namespace game {

class Tween_Animator : public engine::Behaviour {
public:
    Animation_Handler _Animation_Handler;
    glm::vec3 Out_Pos_Value{0.0f};
    glm::vec3 Out_Rot_Value{0.0f};
    glm::vec3 Out_Scale_Value{1.0f};
    float One_Cycle = 0.0f;  // half-cycles done in a complete cycle (0 or 0.5)
    bool is_Open = false;    // the toggle state of Single_Button_On_OFF
    // All_Intrection_Sounds values; kept for content, nothing plays them here.
    int Open_Sound = 0;
    int close_Sound = 0;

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

protected:
    // Exposes the shared operations above by name.
    Tween_Animator();

    // A one-way run has settled; the tween is switched off right after this returns, so
    // listeners raised from here still see the run in progress.
    virtual void On_One_Way_End() = 0;
    // The height arc added to y during a step; none by default.
    virtual const engine::AnimationCurve* Height_Arc() const { return nullptr; }
    // Whether the poses of the run under way are world poses (else local to the parent).
    virtual bool World_Space_Run() const { return false; }
};

}  // namespace game
