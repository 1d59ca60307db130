// ThirdPersonController: the player's body in the kitchen rig, walked by the stick as seen
// from the camera.
//
// Each frame the stick (x right, y forward, its length capped at 1) is turned into a level
// direction by the camera's heading, so pushing up always walks away from the camera, and the
// body walks that way at `moveSpeed` while turning toward it, the shorter way round, at up to
// `turnSpeed` (it stays upright: only its heading turns). With `collisionLayers` the solids on
// those layers stop the body a `radius` short and it slides along them; without a ground hook
// the body keeps its height; with one it stands on the height the hook gives.
// `lockMovement` holds the body still without disabling it; a paused game (time scale 0) or a
// disabled controller does nothing. Turning the camera is ThirdPersonCamera's work.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>

#include "engine/World.h"
#include "engine/controllers/ControllerHooks.h"

namespace engine {

class ThirdPersonController final : public Behaviour {
public:
    InputHook moveInput;      // stick: x right, y forward, each -1..1
    GroundHook groundHeight;  // unset: walk on at the current height
    // Whose heading the stick follows; unset: the main camera, else the body's own facing.
    Transform* cameraTransform = nullptr;
    float moveSpeed = 2.0f;     // units per second at full stick
    float turnSpeed = 720.0f;   // degrees per second toward the way it walks
    bool lockMovement = false;  // while true the stick does not move the body
    // The layers whose solids stop the body (it slides along them), read each frame; unset or
    // 0: it walks through everything.
    std::function<std::uint32_t()> collisionLayers;
    float radius = 0.3f;  // of the body's circle, for collisions

    // Walks and turns by the stick.
    void Update() override;

    // How far the body moved this frame, per second.
    glm::vec3 velocity() const { return velocity_; }

private:
    // The heading the stick is read in: the camera's, else the body's own.
    float ViewHeading() const;
    // How far the body gets of `move` from `from`, sliding along what it meets.
    glm::vec3 Slide(const glm::vec3& from, glm::vec3 move, std::uint32_t layers) const;

    glm::vec3 velocity_{0.0f};
};

}  // namespace engine
