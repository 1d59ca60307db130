/*
 * Steps a pose tween held in one shared record. Advance moves the progress and eases it, Pose_At
 * turns the eased value into a pose, and Cross_Boundary settles what follows once progress leaves
 * its range. Nothing here moves an object until one of the two free functions writes the pose to a
 * transform.
 */
#include "game/interaction/Animation_Handler.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"

namespace game {

void Animation_Handler::Set_Animation_Data(const engine::Transform& t) {
    Ini_Position = t.localPosition();
    Ini_Rotation = t.localEulerAngles();
    Ini_Scale = t.localScale();
    // The end pose is added to in place: offset 2 from start 1 becomes 3, and each further call
    // adds the start pose of that moment again.
    Final_Position += Ini_Position;
    Final_Rotation += Ini_Rotation;
    Final_Scale += Ini_Scale;
}

void Animation_Handler::Aim_At_Parent_Origin(const engine::Transform& t) {
    Ini_Position = t.localPosition();
    Ini_Rotation = t.localEulerAngles();
    Ini_Scale = t.localScale();
    Final_Position = glm::vec3(0.0f);
    Final_Rotation = glm::vec3(0.0f);
    Final_Scale = glm::vec3(1.0f);
}

void Animation_Handler::Open_Anim() {
    // open names the end being left, and Cross_Boundary flips it on arrival; Current_Time is kept,
    // so the run continues from the present progress.
    open = false;
    Is_Enable = true;
    Invert = 1;
    Do_Looping = false;
}

void Animation_Handler::Close_Anim() {
    open = true;
    Is_Enable = true;
    Invert = -1;
    Do_Looping = false;
}

float Animation_Handler::Advance(float deltaTime) {
    // A leg without a duration is done in one frame rather than dividing by zero.
    const float step = Time_To_Complete > 0.0f ? deltaTime / Time_To_Complete : 1.0f;
    Current_Time += step * static_cast<float>(Invert);
    return _Animation_Behaviour.Evaluate(Current_Time);
}

Tween_Pose Animation_Handler::Pose_At(float a, const engine::AnimationCurve* heightArc) const {
    const float c = std::clamp(a, 0.0f, 1.0f);
    Tween_Pose p;
    p.position = Ini_Position + (Final_Position - Ini_Position) * c;
    if (heightArc) {
        const float h = heightArc->Evaluate(a);
        // The arc is scaled by progress too: from y 0 to y 2 with an arc value of 1 at half way, y
        // is 1.5.
        p.position.y = Ini_Position.y + (Final_Position.y + h - Ini_Position.y) * c;
    }
    for (int i = 0; i < 3; ++i)
        p.rotation[i] = Lerp_Angle(Ini_Rotation[i], Final_Rotation[i], a);
    p.scale = Ini_Scale + (Final_Scale - Ini_Scale) * c;
    return p;
}

Tween_Boundary Animation_Handler::Cross_Boundary(float& One_Cycle) {
    // Exactly 1 already counts as a boundary, while a backward run has to go below 0.
    if (Current_Time >= 0.0f && Current_Time < 1.0f)
        return Tween_Boundary::None;
    if (Do_Looping && Is_Invert_Loop) {
        Invert = -Invert;
        return Tween_Boundary::None;
    }
    if (Do_Looping) {
        Current_Time = open ? 0.0f : 1.0f;
        return Tween_Boundary::Toggle;
    }
    if (Is_Complete_Cycle && One_Cycle < 0.5f) {
        One_Cycle += 0.5f;
        Current_Time = open ? 0.0f : 1.0f;
        return Tween_Boundary::Toggle;
    }
    if (Is_Complete_Cycle) {
        Is_Enable = false;
        Current_Time = 0.0f;
        One_Cycle = 0.0f;
        return Tween_Boundary::None;
    }
    open = !open;
    Current_Time = open ? 1.0f : 0.0f;
    return Tween_Boundary::One_Way_End;
}

float Lerp_Angle(float from, float to, float t) {
    // From 350 to 10 the difference of -340 becomes +20, so half way gives 360; the result is not
    // wrapped.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    else if (delta < -180.0f)
        delta += 360.0f;
    return from + delta * std::clamp(t, 0.0f, 1.0f);
}

void Apply_Pose(engine::Transform& t, const Tween_Pose& pose) {
    t.SetLocalPosition(pose.position);
    t.SetLocalEulerAngles(pose.rotation);
    t.SetLocalScale(pose.scale);
}

void Apply_World_Pose(engine::Transform& t, const Tween_Pose& pose) {
    t.SetPosition(pose.position);
    t.SetEulerAngles(pose.rotation);
    glm::vec3 scale = pose.scale;
    if (const engine::Transform* parent = t.parent()) {
        const glm::vec3 parentScale = parent->lossyScale();
        // Under a parent of scale 2, a world scale of 1 is stored as 0.5; an axis with almost no
        // parent scale stays undivided.
        for (int k = 0; k < 3; ++k)
            if (std::abs(parentScale[k]) > 1e-6f)
                scale[k] /= parentScale[k];
    }
    t.SetLocalScale(scale);
}

}  // namespace game
