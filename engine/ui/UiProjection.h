// UiProjection: where a world point appears on a canvas, for hints that point at 3D objects.
//
// Canvas positions are in canvas units from the canvas's centre (x right, y up), the space of
// the anchoredPosition of a widget anchored at the centre of a full-screen parent. The depth
// is the point's distance in front of the camera (negative behind it), so a caller can keep
// its last position while the object is behind the player.
#pragma once

#include <glm/glm.hpp>

namespace engine {

class Camera;
class Canvas;

struct CanvasPoint {
    glm::vec2 position{0.0f};
    float depth = 0.0f;
    bool inFront() const { return depth >= 0.0f; }
};

class UiProjection {
public:
    // A world point seen through `camera`, on `canvas`.
    static CanvasPoint WorldToCanvas(const Camera& camera, const Canvas& canvas,
                                     const glm::vec3& world);
    // A screen pixel on `canvas`, and back.
    static glm::vec2 ScreenToCanvas(const Canvas& canvas, const glm::vec2& screen);
    static glm::vec2 CanvasToScreen(const Canvas& canvas, const glm::vec2& canvasPos);
};

}  // namespace engine
