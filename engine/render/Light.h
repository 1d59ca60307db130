// Light: a directional (sun-like, along the object's forward) or point light for the frontend.
// Headless runs keep it as data only.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/World.h"

namespace engine {

enum class LightType : std::uint8_t { Directional, Point };

class Light final : public Behaviour {
public:
    LightType type = LightType::Directional;
    glm::vec4 color{1.0f};
    float intensity = 1.0f;
    float range = 10.0f;  // point lights fade to nothing at this distance
};

}  // namespace engine
