// Hand_Follow_3D_Target: keeps the tutorial's screen marker over a world object.
//
// Every frame the object is projected through the camera onto the canvas and the marker is put
// there, clamped to bounds inset from the canvas edges (wider at the bottom and right, where
// the drawn hand hangs off the marker). While the object is behind the camera the marker keeps
// its last place. The drawn hand, a child of the marker, trails it when far and snaps onto it
// when near, so a jump of the marker reads as the hand sliding over.
#pragma once

#include <glm/glm.hpp>

#include "engine/World.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace game {

class Hand_Follow_3D_Target final : public engine::Behaviour {
public:
    engine::Transform* WorldObject = nullptr;
    engine::RectTransform* UI_Element = nullptr;  // the marker
    engine::RectTransform* CanvasRect = nullptr;
    engine::Camera* _Main_Camera = nullptr;
    // Clamp bounds of the marker, from the canvas size at switch-on.
    float Min_X = 0.0f;
    float Max_X = 0.0f;
    float Min_Y = 0.0f;
    float Max_Y = 0.0f;
    engine::RectTransform* dummy_Hand = nullptr;  // the drawn hand, under the marker
    glm::vec2 WorldObject_ScreenPosition{0.0f};   // last on-screen position

    // Each switch-on: the clamp bounds, and the drawn hand back onto the marker.
    void OnEnable() override;
    // After the camera has moved this frame: marker onto the object, drawn hand after it.
    void LateUpdate() override;

    void VisitReferences(engine::ReferenceVisitor& v) override;
};

}  // namespace game
