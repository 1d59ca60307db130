// Rotator: turns its object at a constant rate, for fans, spinning effects and the like.
//
// Every frame it turns by `eulerSpeed` times the frame's scaled time, about the object's own
// axes (RotateSpace::Self) or the world's (RotateSpace::World); a paused game (time scale 0)
// holds it still, and disabling it stops it where it is.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/World.h"

namespace engine {

enum class RotateSpace : std::uint8_t { Self, World };

class Rotator final : public Behaviour {
public:
    glm::vec3 eulerSpeed{0.0f, 90.0f, 0.0f};  // degrees per second about X, Y and Z
    RotateSpace space = RotateSpace::Self;

    // Turns by this frame's share of eulerSpeed.
    void Update() override;
};

}  // namespace engine
