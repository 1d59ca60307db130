/*
 * Steps a material's alpha between two bounds, with the direction kept by the caller.
 */
#include "game/interaction/OutlineAnimation.h"

#include "engine/World.h"

namespace game {

void Pulse_Glow(engine::Material& material, float deltaTime, float speed, int& invert) {
    glm::vec4 color = material.GetColor("_Color");
    const float alpha = color.a + deltaTime * speed * static_cast<float>(invert);
    // The sign is set, not flipped, so an alpha still outside a bound next frame cannot reverse it
    // again.
    if (alpha <= 0.0f)
        invert = 1;
    else if (alpha >= OutlineAnimation::Max_Alpha)
        invert = -1;
    color.a = alpha;
    material.SetColor("_Color", color);
}

void OutlineAnimation::Update() {
    if (GlowMaterial)
        Pulse_Glow(*GlowMaterial, engine::Time::deltaTime(), Speed, IsInvert);
}

}  // namespace game
