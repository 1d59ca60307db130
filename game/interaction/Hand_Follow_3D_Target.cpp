/*
 * Projects a world position into canvas coordinates centred on the canvas and places a UI element
 * there within fixed bounds. OnEnable derives the bounds that LateUpdate clamps to, so it has to
 * run with CanvasRect set first.
 */
#include "game/interaction/Hand_Follow_3D_Target.h"

#include <algorithm>

#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {
// How far (in screen units) the drawn hand may lag before it trails the marker.
constexpr float kHandSnapDistance = 30.0f;
}  // namespace

void Hand_Follow_3D_Target::OnEnable() {
    if (!CanvasRect)
        return;
    const glm::vec2 size = CanvasRect->size();
    // Positions count from the canvas centre. A 1920 by 1080 canvas gives x from -940 to 890 and y
    // from -440 to 520.
    Min_X = -(size.x / 2.0f - 20.0f);
    Max_X = size.x / 2.0f - 70.0f;
    Min_Y = -(size.y / 2.0f - 100.0f);
    Max_Y = size.y / 2.0f - 20.0f;
    if (dummy_Hand)
        dummy_Hand->SetAnchoredPosition(glm::vec2(0.0f));
}

void Hand_Follow_3D_Target::LateUpdate() {
    if (!WorldObject || !UI_Element || !CanvasRect || !_Main_Camera)
        return;
    const glm::vec2 size = CanvasRect->size();
    const glm::vec3 v = _Main_Camera->WorldToViewportPoint(WorldObject->position());
    // Negative depth means behind the camera, where the projected point would be mirrored. In
    // front, a viewport point (0.75, 0.5) on 1920 by 1080 becomes (1440, 540) - (960, 540) = (480,
    // 0).
    if (v.z >= 0.0f)
        WorldObject_ScreenPosition = glm::vec2(v.x * size.x, v.y * size.y) - size / 2.0f;
    // std::clamp needs each minimum at or below its maximum, which holds for a canvas at least 90
    // wide and 120 high.
    UI_Element->SetAnchoredPosition({std::clamp(WorldObject_ScreenPosition.x, Min_X, Max_X),
                                     std::clamp(WorldObject_ScreenPosition.y, Min_Y, Max_Y)});
    if (!dummy_Hand)
        return;
    const glm::vec3 hand = dummy_Hand->transform->position();
    const glm::vec3 marker = UI_Element->transform->position();
    if (glm::distance(hand, marker) > kHandSnapDistance) {
        // Covers a share of the remaining gap, about 1/30 at 60 frames per second. The cap keeps a
        // frame longer than half a second from overshooting the marker.
        const float f = std::min(1.0f, 2.0f * engine::Time::deltaTime());
        dummy_Hand->transform->SetPosition(hand + (marker - hand) * f);
    } else {
        dummy_Hand->SetAnchoredPosition(glm::vec2(0.0f));
    }
}

void Hand_Follow_3D_Target::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("WorldObject", WorldObject);
    v.Required("UI_Element", UI_Element);
    v.Required("CanvasRect", CanvasRect);
    v.Required("_Main_Camera", _Main_Camera);
    v.Optional("dummy_Hand", dummy_Hand);
}

}  // namespace game
