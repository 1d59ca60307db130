// Animation_Handler: the tween record inside each kitchen animator, and the step they share.
//
// A tween moves an object's local pose between a start pose (Ini_...) and an end pose
// (Final_...). Current_Time is the progress, 0 at the start pose and 1 at the end pose, and
// Invert says which way it runs. The curve maps progress to easing; its output is clamped to
// 0..1 for position and scale, and each rotation axis turns the short way round. When progress
// leaves [0, 1) a boundary rule decides what follows: reverse (ping-pong loop), go round once
// more (plain loop, first half of a complete cycle), stop (end of a complete cycle) or end a
// one-way run. The animator owning the record does what the rule asks of it (toggle, raise its
// end event), because those parts live on the animator.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/animation/AnimationCurve.h"

namespace engine {
class Transform;
}

namespace game {

// A local pose: position, Euler angles in degrees, scale.
struct Tween_Pose {
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};
    glm::vec3 scale{1.0f};
};

// What a boundary asks of the animator that owns the record.
enum class Tween_Boundary : std::uint8_t {
    None,        // inside the run, or the record handled the boundary alone
    Toggle,      // call Single_Button_On_OFF (loop restart, first half of a complete cycle)
    One_Way_End  // raise the end event, then switch the tween off
};

struct Animation_Handler {
    bool Is_Enable = false;
    bool Is_In_Local_Space = false;  // kept for content; poses are always local
    bool Do_Looping = false;
    bool Is_Invert_Loop = false;
    bool Is_Complete_Cycle = false;
    bool open = false;  // the end the tween last settled on (true = final pose)
    int Invert = 1;     // +1 towards the final pose, -1 back
    engine::AnimationCurve _Animation_Behaviour = engine::AnimationCurve::Linear(0, 0, 1, 1);
    glm::vec3 Ini_Position{0.0f};
    glm::vec3 Ini_Rotation{0.0f};
    glm::vec3 Ini_Scale{1.0f};
    // Offsets from the start pose in content; absolute once Set_Animation_Data has run.
    glm::vec3 Final_Position{0.0f};
    glm::vec3 Final_Rotation{0.0f};
    glm::vec3 Final_Scale{0.0f};
    float Time_To_Complete = 1.0f;  // seconds per leg
    float Current_Time = 0.0f;

    // Start pose = the object's local pose; the end pose is moved by it (every switch-on).
    void Set_Animation_Data(const engine::Transform& t);
    // Start pose = the local pose of `t`; end pose = the parent's origin, unturned, unit scale.
    void Aim_At_Parent_Origin(const engine::Transform& t);
    // Runs towards the final pose.
    void Open_Anim();
    // Runs back towards the start pose.
    void Close_Anim();

    // Moves progress by one frame of `deltaTime` and returns the eased progress.
    float Advance(float deltaTime);
    // The pose at eased progress `a`; a height arc, when given, lifts y by its value at `a`.
    Tween_Pose Pose_At(float a, const engine::AnimationCurve* heightArc = nullptr) const;
    // Applies the boundary rule for the current progress; `One_Cycle` is the owner's count of
    // half-cycles done in a complete cycle.
    Tween_Boundary Cross_Boundary(float& One_Cycle);
};

// Interpolates an angle in degrees the short way round; t is clamped to [0, 1].
float Lerp_Angle(float from, float to, float t);
// Sets a pose as the local position, local Euler angles and local scale of `t`.
void Apply_Pose(engine::Transform& t, const Tween_Pose& pose);
// Puts `t` at `pose` taken as a world pose, whatever its parent.
void Apply_World_Pose(engine::Transform& t, const Tween_Pose& pose);

}  // namespace game
