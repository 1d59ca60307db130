// OutlineAnimation2: the story rig's glow pulse for skinned characters' glow material.
//
// The same ping-pong as OutlineAnimation (see Pulse_Glow), keeping the last colour read.
#pragma once

#include <glm/vec4.hpp>
#include <memory>

#include "engine/Component.h"
#include "engine/render/Material.h"

namespace game {

class OutlineAnimation2 final : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> GlowMaterial;
    float Speed = 1.0f;
    int IsInvert = 1;  // +1 raises the alpha, -1 lowers it
    glm::vec4 this_color{0.0f};
    // Kept for content; nothing reads them.
    bool pingPong = false;
    float current_Time = 0.0f;

    // Moves the glow alpha one frame.
    void Update() override;
};

}  // namespace game
