// ThirdPersonController: the player's body in the kitchen rig, walked by the stick as seen
// from the camera.
//
// Each frame the stick (x right, y forward, its length capped at 1) is turned into a level
// direction by the camera's heading, so pushing up always walks away from the camera, and the
// body walks that way at `moveSpeed` while turning toward it, the shorter way round, at up to
// `turnSpeed` (it stays upright: only its heading turns). There is no physics: without a ground
// hook the body keeps its height; with one it stands on the height the hook gives.
// `lockMovement` holds the body still without disabling it; a paused game (time scale 0) or a
// disabled controller does nothing. Turning the camera is ThirdPersonCamera's work.
#pragma once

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

    // Walks and turns by the stick.
    void Update() override;

    // How far the body moved this frame, per second.
    glm::vec3 velocity() const { return velocity_; }

private:
    // The heading the stick is read in: the camera's, else the body's own.
    float ViewHeading() const;

    glm::vec3 velocity_{0.0f};
};

}  // namespace engine
