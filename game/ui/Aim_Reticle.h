// Aim_Reticle: marks where the interaction ray points, and shows when it rests on something
// the player can use.
//
// The ray is the one the level's look ray casts (from `aim` along its forward, `reach` long, on
// `layerMask`); the reticle sits where it meets the first collider, or where it ends, as seen
// through `view`. On an object with one of `usableTags` it grows and takes the target colour.
// It shows only while `onlyWhile` (when set) is active, so the story's reticle is gone while a
// scripted scene holds the controls and in kitchen levels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/physics/Physics.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class Aim_Reticle final : public engine::Behaviour {
public:
    engine::Transform* aim = nullptr;  // the ray's origin and direction
    engine::Camera* view = nullptr;    // what the player sees through
    engine::Canvas* canvas = nullptr;  // the reticle's canvas
    engine::RectTransform* reticle = nullptr;
    engine::Image* dot = nullptr;  // coloured by what the ray rests on
    engine::GameObject* onlyWhile = nullptr;
    float reach = 4.0f;
    std::uint32_t layerMask = 1u;
    engine::QueryTriggerInteraction triggers = engine::QueryTriggerInteraction::Ignore;
    std::vector<std::string> usableTags;
    glm::vec2 idleSize{36.0f};
    glm::vec2 targetSize{64.0f};
    glm::vec4 idleColor{1.0f, 1.0f, 1.0f, 0.9f};
    glm::vec4 targetColor{0.36f, 0.90f, 0.42f, 1.0f};

    // Whether the ray rested on a usable object at the last update.
    bool onTarget() const { return onTarget_; }

    // Follows the ray after the camera has moved.
    void LateUpdate() override;
    void OnDisable() override;

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    bool onTarget_ = false;
};

}  // namespace game
