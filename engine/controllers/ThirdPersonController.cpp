/*
 * Walks the body for one frame: the stick is read in the view's heading, Slide shortens the wanted
 * move where collision layers are given, and the ground hook then sets the height at the place
 * reached. Velocity comes last, from the distance covered rather than the stick.
 */
#include "engine/controllers/ThirdPersonController.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace engine {

void ThirdPersonController::Update() {
    // Cleared before the early returns, so a locked, paused or resting body reports no motion.
    velocity_ = glm::vec3(0.0f);
    const float dt = Time::deltaTime();
    if (lockMovement || Time::timeScale() <= 0.0f)
        return;
    const glm::vec2 stick = CapLength(ReadInput(moveInput));
    const glm::vec3 from = transform->position();
    glm::vec3 to = from;
    if (stick != glm::vec2(0.0f)) {
        const float view = ViewHeading();
        const glm::vec3 dir = HeadingRight(view) * stick.x + HeadingForward(view) * stick.y;
        const std::uint32_t layers = collisionLayers ? collisionLayers() : 0u;
        to += layers != 0 ? Slide(from, dir * (moveSpeed * dt), layers) : dir * (moveSpeed * dt);
        // Turn toward the way it walks by the shorter side, no further than this frame allows.
        const float facing = transform->eulerAngles().y;
        // Facing 350 and heading 10 differ by -340, which wraps to 20; at 720 degrees per second a
        // 0.01 second frame turns 7.2 of them.
        const float left = SignedAngle(HeadingOf(dir) - facing);
        const float step = std::clamp(left, -turnSpeed * dt, turnSpeed * dt);
        transform->SetRotation(glm::angleAxis(glm::radians(facing + step), glm::vec3(0, 1, 0)));
    }
    // Runs with the stick at rest too, so a body standing still follows ground that changes
    // height.
    if (groundHeight)
        to.y = groundHeight(to);
    if (to == from)
        return;
    transform->SetPosition(to);
    if (dt > 0.0f)
        velocity_ = (to - from) / dt;
}

// Moves the body's circle by `move` up to what stands on the mask, and slides the rest along
// it: rays at the knee and the chest, down the middle and along both sides of the way.
glm::vec3 ThirdPersonController::Slide(const glm::vec3& from, glm::vec3 move,
                                       std::uint32_t layers) const {
    constexpr float kSkin = 0.02f;
    constexpr float kHeights[] = {0.3f, 1.1f};
    glm::vec3 at = from;
    for (int pass = 0; pass < 3; ++pass) {
        const float length = glm::length(move);
        if (length < 1e-5f)
            break;
        const glm::vec3 dir = move / length;
        const glm::vec3 side = glm::vec3(dir.z, 0.0f, -dir.x) * (radius * 0.6f);
        RaycastHit nearest;
        bool blocked = false;
        for (float h : kHeights)
            for (const glm::vec3& offset : {glm::vec3(0.0f), side, -side}) {
                RaycastHit hit;
                const glm::vec3 origin = at + glm::vec3(0.0f, h, 0.0f) + offset;
                if (Physics::Raycast(origin, dir, hit, length + radius, layers,
                                     QueryTriggerInteraction::Ignore) &&
                    (!blocked || hit.distance < nearest.distance)) {
                    nearest = hit;
                    blocked = true;
                }
            }
        if (!blocked) {
            at += move;
            break;
        }
        // With radius 0.3, a hit at 0.35 on a move of 0.1 leaves 0.03 free after the skin, and
        // 0.07 to slide.
        const float free = std::max(0.0f, nearest.distance - radius - kSkin);
        at += dir * std::min(free, length);
        glm::vec3 rest = dir * (length - std::min(free, length));
        glm::vec3 normal(nearest.normal.x, 0.0f, nearest.normal.z);
        // A level surface gives no sideways direction to slide in, and its flattened normal is too
        // short to normalize.
        if (glm::dot(normal, normal) < 1e-6f)
            break;
        normal = glm::normalize(normal);
        // Dropping the part along the normal leaves the motion along the wall; the next pass tests
        // that against a second wall, and three passes are the limit.
        move = rest - normal * glm::dot(rest, normal);
    }
    return at - from;
}

float ThirdPersonController::ViewHeading() const {
    const Transform* view = cameraTransform;
    if (!view) {
        const Camera* cam = Camera::main();
        view = cam ? cam->transform : transform;
    }
    return view->eulerAngles().y;
}

}  // namespace engine
