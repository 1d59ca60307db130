/*
 * Converts between world points, screen pixels and centre-origin canvas units, using the camera's
 * viewport or the canvas's scale factor.
 */
#include "engine/ui/UiProjection.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {

CanvasPoint UiProjection::WorldToCanvas(const Camera& camera, const Canvas& canvas,
                                        const glm::vec3& world) {
    const glm::vec3 v = camera.WorldToViewportPoint(world);
    const glm::vec2 size = canvas.size();
    // On a canvas 800 units wide, viewport x 0.75 gives 600 - 400 = 200, right of centre.
    return {glm::vec2(v) * size - size * 0.5f, v.z};
}

glm::vec2 UiProjection::ScreenToCanvas(const Canvas& canvas, const glm::vec2& screen) {
    return (screen - Camera::screenSize * 0.5f) / canvas.scaleFactor();
}

glm::vec2 UiProjection::CanvasToScreen(const Canvas& canvas, const glm::vec2& canvasPos) {
    return canvasPos * canvas.scaleFactor() + Camera::screenSize * 0.5f;
}

}  // namespace engine
