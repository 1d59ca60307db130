// Skinned_Glow: the glow of a story item drawn with skinned meshes (GlowingMaterial_Setting),
// as the level scripts switch it; the plain-mesh glow is Level_Script::Glow.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

struct Skinned_Glow {
    // Lights or dims `item`'s skinned glow; false when it has none.
    static bool Set(engine::GameObject* item, bool on);
    // Whether `item`'s skinned glow is on.
    static bool IsOn(const engine::GameObject* item);
};

}  // namespace game
