/*
 * Builds the view and projection matrices afresh from the object's pose and the lens fields, and
 * uses them to carry points from world to clip space, then to the 0..1 viewport and to pixels.
 * ScreenPointToRay goes the other way with plain trigonometry, without inverting a matrix. The
 * static screenSize feeds both directions, so every camera projects for the same screen.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

glm::vec2 Camera::screenSize{1280.0f, 720.0f};

Camera* Camera::main() {
    for (Camera* c : FindObjectsOfType<Camera>())
        if (c->enabled() && c->CompareTag("MainCamera"))
            return c;
    return nullptr;
}

glm::mat4 Camera::viewMatrix() const {
    // The camera looks along its +Z; GL looks along -Z, so mirror Z after the inverse pose.
    const glm::mat4 inv = glm::inverse(glm::translate(glm::mat4(1.0f), transform->position()) *
                                       glm::mat4_cast(transform->rotation()));
    return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * inv;
}

glm::mat4 Camera::projectionMatrix() const {
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 clip = projectionMatrix() * viewMatrix() * glm::vec4(world, 1.0f);
    const float w = clip.w;
    const glm::vec3 local = glm::vec3(glm::inverse(glm::mat4_cast(transform->rotation())) *
                                      glm::vec4(world - transform->position(), 0.0f));
    // A point level with the eye has w near 0, and dividing by it would give huge or infinite
    // coordinates, so the screen centre stands in.
    if (std::abs(w) < 1e-6f)
        return {0.5f, 0.5f, local.z};
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, local.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 v = WorldToViewportPoint(world);
    return {v.x * screenSize.x, v.y * screenSize.y, v.z};
}

void Camera::ScreenPointToRay(const glm::vec2& screen, glm::vec3& origin,
                              glm::vec3& direction) const {
    const glm::vec2 ndc = screen / screenSize * 2.0f - 1.0f;
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // At 1280x720 and 60 degrees, pixel (1280, 360) gives ndc (1, 0) and local (1.026, 0, 1).
    const glm::vec3 local(ndc.x * tanHalf * aspect(), ndc.y * tanHalf, 1.0f);
    origin = transform->position();
    direction = glm::normalize(transform->rotation() * local);
}

}  // namespace engine
