// Mover: flies its object to a target over fixedTime seconds, raised along a height curve.
#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/animation/AnimationCurve.h"

namespace engine {
class Transform;
}

namespace game {

class Mover final : public engine::Behaviour {
public:
    engine::Transform* _target = nullptr;
    engine::AnimationCurve newCurve;  // height over the flight, sampled at 0..1
    float Max_Amplitude = 1.0f;
    float fixedTime = 1.0f;  // seconds
    float val = 0.0f;        // progress, seconds / fixedTime
    bool OneTime = true;     // the start position is still to be taken
    glm::vec3 Ini_Pos{0.0f};

    void Update() override;

    void VisitReferences(engine::ReferenceVisitor& v) override;
};

}  // namespace game
