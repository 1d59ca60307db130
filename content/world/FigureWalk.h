// FigureWalk: swings a built figure's arms and legs as it moves, or holds a pose.
//
// The figure's joints are pivots (hips, shoulders, knees) made by BuildFigure; each frame the
// object's own movement over the ground sets how far they swing, so the player and any
// figure a scripted scene slides along walk without being told. A pose other than Stand holds
// the joints still in a sitting, lying or reaching shape.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/World.h"

namespace engine {
class Transform;
}

namespace content {

enum class FigurePose : std::uint8_t { Stand, Sit, Lie, Reach };

class FigureWalk final : public engine::Behaviour {
public:
    FigurePose pose = FigurePose::Stand;
    float stride = 1.6f;  // swing cycles per metre walked
    engine::Transform* leftHip = nullptr;
    engine::Transform* rightHip = nullptr;
    engine::Transform* leftKnee = nullptr;
    engine::Transform* rightKnee = nullptr;
    engine::Transform* leftShoulder = nullptr;
    engine::Transform* rightShoulder = nullptr;

    void Start() override;
    void Update() override;
    // How far the limbs swing now, 0 (still) to 1 (a full walking stride).
    float swing() const { return swing_; }

private:
    glm::vec3 last_{0.0f};
    float phase_ = 0.0f;
    float swing_ = 0.0f;
};

}  // namespace content
