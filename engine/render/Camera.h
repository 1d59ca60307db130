// Camera: a view into the scene for the renderer, and the projection of world points.
//
// The frontend draws with every enabled camera on an active object, in depth order, showing
// the renderers whose layer is in `cullingMask` and nearer than `farClipPlane`. Headless runs
// keep the same model so that tests and the bot can project points to the screen.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/World.h"

namespace engine {

enum class CameraClear : std::uint8_t { Skybox, SolidColor, Depth, Nothing };

class Camera final : public Behaviour {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.1f;
    float farClipPlane = 1000.0f;
    std::uint32_t cullingMask = 0xFFFFFFFFu;  // bit n shows layer n
    CameraClear clearFlags = CameraClear::Skybox;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    float depth = 0.0f;  // cameras draw in increasing depth

    // The screen size in pixels that projections use (the frontend sets the window's).
    static glm::vec2 screenSize;

    // The enabled camera tagged "MainCamera" on an active object, or nullptr.
    static Camera* main();

    float aspect() const { return screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f; }
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;
    // A world point in screen pixels (origin bottom-left) and its depth in front of the camera
    // (z < 0 when the point is behind it).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // Like WorldToScreenPoint, in 0..1 of the screen.
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    // The ray from the camera through a screen pixel: origin and unit direction.
    void ScreenPointToRay(const glm::vec2& screen, glm::vec3& origin, glm::vec3& direction) const;
    bool IsLayerVisible(int layer) const { return (cullingMask >> layer) & 1u; }
};

}  // namespace engine
