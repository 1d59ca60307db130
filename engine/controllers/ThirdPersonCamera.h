// ThirdPersonCamera: the camera of the kitchen rig, orbiting the player's body by the look drag,
// with the scripted turns the game's steps rely on.
//
// The view is kept as two stored look angles: `yaw` (about world up) and `pitch` (positive
// looks down, held within its limits). Every LateUpdate, after the body has moved, the drag of
// this frame turns them (unless `lockCamera` is set), the camera takes the rotation they make
// (local to its parent) and stands `distance` behind the pivot, a point `height` above the
// followed body `m_Target`, and `shoulder` to its right: over the shoulder, the screen centre
// passes beside the body instead of through the head. Looking down, the line the camera looks
// along leans ahead of the pivot by `lookDownLean` times the sine of the downward look, so a
// steep look at the floor passes in front of her head and hands rather than through them.
// `targetLookAt`, when set, is kept at the
// pivot with the camera's rotation; it must not be an ancestor of the camera. A rotation given to
// the camera from outside (a script placing it) is taken over as the new look angles, so the rig
// goes on from there. With a `collisionMask`, whatever solid lies on those layers between the pivot
// and the camera pulls the camera in along its arm at once (it never stands inside a wall), and the
// arm eases back out once the way is clear.
//
// A scripted turn (`Lerp_To`) owns the camera's rotation while it runs; the rig still keeps the
// camera behind the pivot, so a turn toward a point ends with that point straight ahead. Its
// progress advances by Time::deltaTime, which is scaled: a paused game (time scale 0) holds the
// turn where it is, as it holds every other timed step. The drag is ignored while paused.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/World.h"
#include "engine/controllers/ControllerHooks.h"

namespace engine {

class ThirdPersonCamera final : public Behaviour {
public:
    Transform* m_Target = nullptr;      // the followed body; unset: the camera turns in place
    Transform* targetLookAt = nullptr;  // the pivot, kept at the body's head with the view
    InputHook lookInput;                // this frame's drag: x turns, y tilts
    float yaw = 0.0f;                   // stored look angle about world up, degrees
    float pitch = 10.0f;                // stored look angle, degrees; positive looks down
    float distance = 2.0f;              // from the pivot back to the camera
    float height = 1.7f;                // of the pivot above the body's origin
    // With a collisionMask, the pivot rises from this height above the body and stops short of
    // a solid over her (a door's lintel, a hood): 0 leaves it where `height` puts it.
    float riseFrom = 0.0f;
    float shoulder = 0.0f;         // the camera stands this far right of the pivot's line
    float lookDownLean = 0.0f;     // metres the view's line moves ahead looking straight down
    float lookSensitivity = 0.2f;  // degrees per unit of drag
    float minPitch = -60.0f;
    float maxPitch = 70.0f;
    std::uint32_t collisionMask = 0;  // layers that pull the camera in; 0: no collision
    float collisionRadius = 0.2f;     // the camera keeps this far from what it meets
    float minDistance = 0.25f;        // the arm never gets shorter than this
    float armReturnSpeed = 3.0f;      // metres per second the arm grows back
    bool lockCamera = false;          // while true the player cannot rotate the camera
    bool Cam_Changing_Pos = false;    // true while a scripted turn runs

    // The player's look speed setting, for every rig at once (1 as made).
    static inline float lookScale = 1.0f;

    // Clears a turn cut off while the object was switched off.
    void OnEnable() override;
    // Turns the look angles by the drag and places the camera behind the pivot.
    void LateUpdate() override;

    // Sets lockCamera to `This`.
    void LockCamMovement(bool This);
    // Turns the camera over `t` seconds to look at where `target` is now (world up), locked
    // meanwhile; a turn under way stops first. At the end targetLookAt takes the final
    // rotation, the look angles follow it, Cam_Changing_Pos clears and, when `Can_Deactiavte`,
    // lockCamera clears. Needs a target and an active object, else it logs and does nothing.
    void Lerp_To(Transform* target, float t, bool Can_Deactiavte);
    // Follows `target` (when given) and takes the look angles from the camera's local
    // rotation (pitch from its x angle, yaw from its y angle), so a drag goes on from there.
    void FollowTarget_New(Transform* target);

    // The point the camera orbits: `height` above the body, or lower under a solid (see
    // riseFrom); the camera itself without a body.
    glm::vec3 Pivot() const;
    // How far behind the pivot the camera stands now (distance, or less against a wall).
    float armLength() const { return hasArm_ ? arm_ : distance; }

private:
    Routine Turn(glm::vec3 point, float t, bool release);
    void TakeAnglesFromRotation();
    void Place();
    void PlaceBehindPivot();
    void PlacePivot();
    bool PivotUsable();
    // The point the view's line passes through with rotation `r`: the pivot stepped over the
    // shoulder and leaned ahead, each short of a solid on the collision mask.
    glm::vec3 LinePoint(const glm::quat& r) const;
    // How far a sphere of collisionRadius may move from `from` along unit `dir`, up to `want`,
    // clear of solids on the mask (all of `want` without a mask).
    float Sweep(const glm::vec3& from, const glm::vec3& dir, float want) const;

    RoutineHandle turn_;
    glm::quat placed_{1.0f, 0.0f, 0.0f, 0.0f};  // the local rotation the rig last gave
    bool hasPlaced_ = false;
    bool warnedPivot_ = false;
    float arm_ = 0.0f;
    bool hasArm_ = false;
};

}  // namespace engine
