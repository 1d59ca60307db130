// FirstPersonController: the home rig, walked by the stick and turned by the look drag.
//
// The rig's own transform carries the heading; its camera (a child) carries the pitch, so the body
// stays upright while the view tilts. Each frame it first turns by this frame's drag (x turns, y
// tilts, times `lookSensitivity`; dragging up looks up; the pitch is held within its limits), then
// walks along the new heading at `walkSpeed` (stick x strafes, y goes forward; the stick's length
// is capped at 1). There is no physics: without a ground hook it keeps its height, so it walks on
// the level it was placed at; with one it stands on the height the hook gives. The turn and the
// heading are read back from the transforms every frame, so a script that places or turns the rig
// is simply where it goes on from. A paused game (time scale 0) neither walks nor turns; a disabled
// rig does nothing.
#pragma once

#include <glm/glm.hpp>

#include "engine/World.h"
#include "engine/controllers/ControllerHooks.h"

namespace engine {

class FirstPersonController final : public Behaviour {
public:
    InputHook moveInput;                   // stick: x strafe, y forward, each -1..1
    InputHook lookInput;                   // this frame's drag: x turns, y tilts
    GroundHook groundHeight;               // unset: walk on at the current height
    Transform* cameraTransform = nullptr;  // tilts with the pitch; unset: the first child camera
    float walkSpeed = 2.0f;                // units per second at full stick
    float lookSensitivity = 0.2f;          // degrees per unit of drag
    float minimumPitch = -80.0f;           // degrees; negative looks up
    float maximumPitch = 80.0f;            // degrees; positive looks down
    bool canMove = true;                   // the stick walks the rig
    bool canLook = true;                   // the drag turns the view

    // The player's look speed setting, for every rig at once (1 as made).
    static inline float lookScale = 1.0f;

    // Finds the camera when none was set: the first camera among the children, else the rig.
    void Awake() override;
    // Turns by the drag, then walks by the stick.
    void Update() override;

    // The camera's pitch in degrees, in (-180, 180].
    float pitch() const;
    // The heading in degrees, in [0, 360).
    float yaw() const;
    // How far the rig moved this frame, per second.
    glm::vec3 velocity() const { return velocity_; }

private:
    void Look(const glm::vec2& drag);
    void Walk(const glm::vec2& stick, float dt);
    Transform* Tilting() const { return cameraTransform ? cameraTransform : transform; }

    glm::vec3 velocity_{0.0f};
};

}  // namespace engine
