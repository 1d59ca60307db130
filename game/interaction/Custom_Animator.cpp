#include "game/interaction/Custom_Animator.h"

#include "engine/Transform.h"

namespace game {

Custom_Animator::Custom_Animator() {
    Expose("Open_Anim", &Custom_Animator::Open_Anim);
    Expose("Close_Anim", &Custom_Animator::Close_Anim);
    Expose("Single_Button_On_OFF", &Custom_Animator::Single_Button_On_OFF);
    Expose("Do_Complete_Cycle", &Custom_Animator::Do_Complete_Cycle);
    Expose("Set_TimeToComplete", &Custom_Animator::Set_TimeToComplete);
    Expose("Custom_Animation_Complete_Event", &Custom_Animator::Custom_Animation_Complete_Event);
    Expose("Pick_item_Anim", &Custom_Animator::Pick_item_Anim);
}

void Custom_Animator::OnEnable() {
    _Animation_Handler.Set_Animation_Data(*transform);
}

void Custom_Animator::Update() {
    Animation_Handler& h = _Animation_Handler;
    if (!h.Is_Enable)
        return;
    const Tween_Pose pose = h.Pose_At(h.Advance(engine::Time::deltaTime()));
    Out_Pos_Value = pose.position;
    Out_Rot_Value = pose.rotation;
    Out_Scale_Value = pose.scale;
    Apply_Pose(*transform, pose);
    switch (h.Cross_Boundary(One_Cycle)) {
        case Tween_Boundary::Toggle:
            Single_Button_On_OFF();
            break;
        case Tween_Boundary::One_Way_End:
            Custom_Animation_Complete_Event();
            // Off only after the event, so its listeners still see the run in progress.
            h.Is_Enable = false;
            break;
        case Tween_Boundary::None:
            break;
    }
}

void Custom_Animator::Open_Anim() {
    _Animation_Handler.Open_Anim();
}

void Custom_Animator::Close_Anim() {
    _Animation_Handler.Close_Anim();
}

void Custom_Animator::Single_Button_On_OFF() {
    if (is_Open)
        Close_Anim();
    else
        Open_Anim();
    is_Open = !is_Open;
}

void Custom_Animator::Do_Complete_Cycle() {
    _Animation_Handler.open = false;
    _Animation_Handler.Invert = 1;
    One_Cycle = 0.0f;
    _Animation_Handler.Is_Enable = true;
}

void Custom_Animator::Set_TimeToComplete(float i) {
    _Animation_Handler.Time_To_Complete = i;
}

void Custom_Animator::Custom_Animation_Complete_Event() {
    Action_Event.Invoke();
}

void Custom_Animator::Pick_item_Anim() {
    _Animation_Handler.Aim_At_Parent_Origin(*transform);
    Single_Button_On_OFF();
}

}  // namespace game
