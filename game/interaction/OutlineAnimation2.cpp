/*
 * Runs the shared pulse on its own material and direction, then stores the resulting colour.
 */
#include "game/interaction/OutlineAnimation2.h"

#include "engine/World.h"
#include "game/interaction/OutlineAnimation.h"

namespace game {

void OutlineAnimation2::Update() {
    if (!GlowMaterial)
        return;
    Pulse_Glow(*GlowMaterial, engine::Time::deltaTime(), Speed, IsInvert);
    this_color = GlowMaterial->GetColor("_Color");
}

}  // namespace game
