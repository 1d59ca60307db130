// Walkable_Area: the stretch of the world whose walkable ground the navigation mesh covers.
//
// Before the first frame of a level that uses it, it bounds the navigation mesh to the box
// between its two corners and bakes it from the solid colliders there (doors shut, as a level
// starts). Baking the whole world would take far longer than a level's start may.
#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace game {

class Walkable_Area final : public engine::Behaviour {
public:
    glm::vec3 cornerA{0.0f};
    glm::vec3 cornerB{0.0f};
    float agentRadius = 0.3f;

    // Bakes the mesh over the area.
    void Start() override;
};

}  // namespace game
