#include "engine/controllers/ThirdPersonController.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

void ThirdPersonController::Update() {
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
        to += dir * (moveSpeed * dt);
        // Turn toward the way it walks by the shorter side, no further than this frame allows.
        const float facing = transform->eulerAngles().y;
        const float left = SignedAngle(HeadingOf(dir) - facing);
        const float step = std::clamp(left, -turnSpeed * dt, turnSpeed * dt);
        transform->SetRotation(glm::angleAxis(glm::radians(facing + step), glm::vec3(0, 1, 0)));
    }
    if (groundHeight)
        to.y = groundHeight(to);
    if (to == from)
        return;
    transform->SetPosition(to);
    if (dt > 0.0f)
        velocity_ = (to - from) / dt;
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
