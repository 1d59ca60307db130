/*
 * Turns the ground distance covered since the last frame into a walk cycle and writes it to the
 * joints as local angles. Start records the first position; Update then takes the phase from
 * distance and the swing strength from speed. Both keep running in every pose, but only Stand uses
 * them, as the others set fixed angles.
 */
#include "content/world/FigureWalk.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"

namespace content {
namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kLegSwing = 28.0f;  // degrees at a full stride
constexpr float kArmSwing = 22.0f;
constexpr float kWalkSpeed = 1.4f;  // metres per second for a full stride

void Bend(engine::Transform* joint, const glm::vec3& degrees) {
    if (joint)
        joint->SetLocalEulerAngles(degrees);
}

}  // namespace

void FigureWalk::Start() {
    // Without this the first Update would measure its step from the world origin.
    last_ = transform->position();
}

void FigureWalk::Update() {
    const glm::vec3 now = transform->position();
    const glm::vec3 moved = now - last_;
    last_ = now;
    const float dt = engine::Time::deltaTime();
    const float ground = std::sqrt(moved.x * moved.x + moved.z * moved.z);
    // A teleport (a level placing the player) is not a step.
    const float step = ground < 0.5f ? ground : 0.0f;
    const float speed = dt > 0.0f ? step / dt : 0.0f;
    const float target = std::clamp(speed / kWalkSpeed, 0.0f, 1.0f);
    // Ease in and out of walking so a stop does not snap the legs straight.
    swing_ += (target - swing_) * std::min(1.0f, dt * 8.0f);
    // The phase follows distance, not time, so the legs keep pace with the ground: at 1.6 cycles
    // per metre a cycle takes 0.625 m.
    phase_ = std::fmod(phase_ + step * stride * kTwoPi, kTwoPi);

    switch (pose) {
        case FigurePose::Stand: {
            const float s = std::sin(phase_) * swing_;
            const float knee = std::max(0.0f, -std::cos(phase_)) * swing_;
            Bend(leftHip, {-kLegSwing * s, 0, 0});
            Bend(rightHip, {kLegSwing * s, 0, 0});
            // The knees bend while the cosine is negative, the forward leg's more. At phase 3/4 pi
            // and full swing both factors are 0.707, which gives 24.7 degrees left and 7.4 right.
            Bend(leftKnee, {35.0f * knee * (s > 0 ? 1.0f : 0.3f), 0, 0});
            Bend(rightKnee, {35.0f * knee * (s < 0 ? 1.0f : 0.3f), 0, 0});
            Bend(leftShoulder, {kArmSwing * s, 0, -4.0f});
            Bend(rightShoulder, {-kArmSwing * s, 0, 4.0f});
            break;
        }
        case FigurePose::Sit:
            // Hip and knee cancel out, -90 + 90, so the thigh points forward and the shin hangs
            // straight down.
            Bend(leftHip, {-90, 0, 0});
            Bend(rightHip, {-90, 0, 0});
            Bend(leftKnee, {90, 0, 0});
            Bend(rightKnee, {90, 0, 0});
            Bend(leftShoulder, {-35, 0, -6});
            Bend(rightShoulder, {-35, 0, 6});
            break;
        // Only the limbs are set here; laying the body flat takes a turned root.
        case FigurePose::Lie:
            Bend(leftHip, {0, 0, -4});
            Bend(rightHip, {0, 0, 4});
            Bend(leftKnee, {5, 0, 0});
            Bend(rightKnee, {5, 0, 0});
            Bend(leftShoulder, {0, 0, -10});
            Bend(rightShoulder, {0, 0, 10});
            break;
        case FigurePose::Reach:
            Bend(leftHip, {0, 0, 0});
            Bend(rightHip, {0, 0, 0});
            Bend(leftKnee, {0, 0, 0});
            Bend(rightKnee, {0, 0, 0});
            Bend(leftShoulder, {-20, 0, -6});
            Bend(rightShoulder, {-80, 0, 0});
            break;
    }
}

}  // namespace content
