// Controller hooks: how the ready-made controllers read the game's input, and the small bits of
// heading math they share.
//
// The engine cannot see the game's published stick and drag values, so every controller reads
// them through a hook the game points at its own state. An unset hook reads as zero, so a rig
// built without input stands still. Headings are yaw angles in degrees about world up, measured
// from +Z (forward) toward +X (right), as Transform's Euler angles are.
#pragma once

#include <cmath>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// A two-axis input read once a frame (stick: x strafe, y forward; drag: x yaw, y pitch).
using InputHook = std::function<glm::vec2()>;
// The ground height under a world point; the controller stands its origin there.
using GroundHook = std::function<float(const glm::vec3&)>;

// The hook's value, or zero when it is unset.
inline glm::vec2 ReadInput(const InputHook& hook) {
    return hook ? hook() : glm::vec2(0.0f);
}

// A stick value with its length capped at 1, so diagonals are not faster.
inline glm::vec2 CapLength(const glm::vec2& v) {
    const float len2 = glm::dot(v, v);
    return len2 > 1.0f ? v / std::sqrt(len2) : v;
}

// An angle in degrees folded into (-180, 180].
inline float SignedAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f)
        a -= 360.0f;
    else if (a <= -180.0f)
        a += 360.0f;
    return a;
}

// The level forward direction of a heading.
inline glm::vec3 HeadingForward(float yawDegrees) {
    const float r = glm::radians(yawDegrees);
    return {std::sin(r), 0.0f, std::cos(r)};
}

// The level right direction of a heading.
inline glm::vec3 HeadingRight(float yawDegrees) {
    const float r = glm::radians(yawDegrees);
    return {std::cos(r), 0.0f, -std::sin(r)};
}

// The heading of a level direction.
inline float HeadingOf(const glm::vec3& direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

// The rotation whose forward (+Z) is `direction` (not zero), with `up` as near up as it allows.
inline glm::quat LookRotation(const glm::vec3& direction, const glm::vec3& up = {0, 1, 0}) {
    const glm::vec3 f = glm::normalize(direction);
    const glm::vec3 u = std::abs(glm::dot(f, up)) > 0.9999f ? glm::vec3(0, 0, 1) : up;
    return glm::quatLookAtLH(f, u);
}

}  // namespace engine
