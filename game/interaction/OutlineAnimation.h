// OutlineAnimation: pulses the rig's shared glow material.
//
// Sits on a camera. Every glowing object lists the same material, so animating its "_Color"
// alpha here makes them all pulse in step: the alpha moves by Speed per second and turns at
// 0 and 0.75 (it may pass a bound by one frame's step before turning). It also holds the
// template name of the mini-map marker that the glow components place.
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/render/Material.h"

namespace game {

// Moves `material`'s "_Color" alpha one frame along the ping-pong between 0 and 0.75,
// turning `invert` at the bounds.
void Pulse_Glow(engine::Material& material, float deltaTime, float speed, int& invert);

class OutlineAnimation final : public engine::Behaviour {
public:
    static constexpr float Max_Alpha = 0.75f;

    std::shared_ptr<engine::Material> GlowMaterial;
    // Name of the marker template (registered with engine::Resources).
    std::string Map_Item_Indicator;
    float Speed = 1.0f;
    int IsInvert = 1;  // +1 raises the alpha, -1 lowers it
    // Kept for content; nothing reads them.
    bool pingPong = false;
    float current_Time = 0.0f;

    // Moves the glow alpha one frame.
    void Update() override;
};

}  // namespace game
