/*
 * Moves an object between two poses under an Animation_Handler, which holds the clock and
 * direction while this class writes the transform. The open, close and cycle calls only set that
 * handler up; Update then does the moving, frame by frame, until a one-way run ends. OnEnable must
 * have taken the pose first.
 */
#include "game/interaction/Tween_Animator.h"

#include "engine/Transform.h"

namespace game {

Tween_Animator::Tween_Animator() {
    Expose("Open_Anim", &Tween_Animator::Open_Anim);
    Expose("Close_Anim", &Tween_Animator::Close_Anim);
    Expose("Single_Button_On_OFF", &Tween_Animator::Single_Button_On_OFF);
    Expose("Do_Complete_Cycle", &Tween_Animator::Do_Complete_Cycle);
    Expose("Set_TimeToComplete", &Tween_Animator::Set_TimeToComplete);
}

void Tween_Animator::OnEnable() {
    _Animation_Handler.Set_Animation_Data(*transform);
}

void Tween_Animator::Update() {
    Animation_Handler& h = _Animation_Handler;
    if (!h.Is_Enable)
        return;
    const Tween_Pose pose = h.Pose_At(h.Advance(engine::Time::deltaTime()), Height_Arc());
    // These copies are written before the boundary check, so On_One_Way_End already sees the last
    // step's pose in them.
    Out_Pos_Value = pose.position;
    Out_Rot_Value = pose.rotation;
    Out_Scale_Value = pose.scale;
    if (World_Space_Run())
        Apply_World_Pose(*transform, pose);
    else
        Apply_Pose(*transform, pose);
    switch (h.Cross_Boundary(One_Cycle)) {
        case Tween_Boundary::Toggle:
            Single_Button_On_OFF();
            break;
        case Tween_Boundary::One_Way_End:
            On_One_Way_End();
            // Off only after the end is reported, so its listeners still see the run.
            h.Is_Enable = false;
            break;
        case Tween_Boundary::None:
            break;
    }
}

void Tween_Animator::Open_Anim() {
    _Animation_Handler.Open_Anim();
}

void Tween_Animator::Close_Anim() {
    _Animation_Handler.Close_Anim();
}

void Tween_Animator::Single_Button_On_OFF() {
    if (is_Open)
        Close_Anim();
    else
        Open_Anim();
    // Open_Anim and Close_Anim leave is_Open alone, so after a direct Open_Anim with is_Open
    // false, the next toggle opens again.
    is_Open = !is_Open;
}

void Tween_Animator::Do_Complete_Cycle() {
    _Animation_Handler.open = false;
    _Animation_Handler.Invert = 1;
    One_Cycle = 0.0f;
    _Animation_Handler.Is_Enable = true;
}

void Tween_Animator::Set_TimeToComplete(float i) {
    _Animation_Handler.Time_To_Complete = i;
}

}  // namespace game
