/*
 * Turns the drag into yaw and pitch and the stick into a step, once per Update. Looking comes
 * before walking, so the step follows the heading of the same frame. With a separate camera
 * transform, yaw turns the rig and pitch tilts the camera.
 */
#include "engine/controllers/FirstPersonController.h"

#include <algorithm>

#include "engine/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

void FirstPersonController::Awake() {
    if (cameraTransform)
        return;
    if (auto* cam = GetComponentInChildren<Camera>(true); cam && cam->transform != transform)
        cameraTransform = cam->transform;
}

void FirstPersonController::Update() {
    const float dt = Time::deltaTime();
    // Cleared first, so the velocity reads zero whenever time is stopped, canMove is off or Walk
    // returns early.
    velocity_ = glm::vec3(0.0f);
    if (Time::timeScale() <= 0.0f)
        return;
    if (canLook)
        Look(ReadInput(lookInput));
    if (canMove)
        Walk(CapLength(ReadInput(moveInput)), dt);
}

float FirstPersonController::pitch() const {
    return SignedAngle(Tilting()->localEulerAngles().x);
}

float FirstPersonController::yaw() const {
    return transform->eulerAngles().y;
}

void FirstPersonController::Look(const glm::vec2& drag) {
    if (drag == glm::vec2(0.0f))
        return;
    const float turn = drag.x * lookSensitivity * lookScale;
    const float tilt = -drag.y * lookSensitivity * lookScale;
    Transform* h = Tilting();
    if (h == transform) {
        // No camera child: the rig itself takes both angles.
        glm::vec3 e = transform->localEulerAngles();
        // Folding comes before clamping: a stored 350 means -10, and clamped as 350 it would jump
        // to maximumPitch.
        if (drag.y != 0.0f)
            e.x = std::clamp(SignedAngle(e.x) + tilt, minimumPitch, maximumPitch);
        e.y += turn;
        transform->SetLocalEulerAngles(e);
        return;
    }
    if (turn != 0.0f)
        transform->SetRotation(glm::angleAxis(glm::radians(turn), glm::vec3(0, 1, 0)) *
                               transform->rotation());
    if (drag.y != 0.0f) {
        glm::vec3 e = h->localEulerAngles();
        e.x = std::clamp(SignedAngle(e.x) + tilt, minimumPitch, maximumPitch);
        h->SetLocalEulerAngles(e);
    }
}

void FirstPersonController::Walk(const glm::vec2& stick, float dt) {
    // With a ground hook the rig is still placed when the stick rests, so it follows ground that
    // moves under it.
    if (stick == glm::vec2(0.0f) && !groundHeight)
        return;
    const float heading = yaw();
    const glm::vec3 from = transform->position();
    glm::vec3 to = from + (HeadingRight(heading) * stick.x + HeadingForward(heading) * stick.y) *
                              (walkSpeed * dt);
    if (groundHeight)
        to.y = groundHeight(to);
    transform->SetPosition(to);
    // Measured from the actual displacement, so it includes the climb or drop from the ground
    // hook.
    if (dt > 0.0f)
        velocity_ = (to - from) / dt;
}

}  // namespace engine
