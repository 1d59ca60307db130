// IKPicks: the chicken pick, where both hands take the targets the chicken carries.
//
// The held chicken goes to layer 8 (the home kitchen's held-item layer) with all its children
// and back to layer 0 when it is put down.
#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class IKControl;

struct IKPicks {
    static constexpr int Held_Layer = 8;
    static constexpr int World_Layer = 0;

    // Takes `picked`'s SetIkHands targets (if it has them) into `player` and switches its hand
    // poses on; moves `picked` and its children to the held layer.
    static void PickChicken(engine::GameObject* picked, IKControl* player);
    // Moves `picked` and its children back to the world layer and switches the poses off.
    static void PutChickenDown(engine::GameObject* picked, IKControl* player);
    // Puts `root` and every descendant on `layer`.
    static void SetLayerRecursively(engine::GameObject* root, int layer);
};

}  // namespace game
