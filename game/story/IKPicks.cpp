/*
 * Pairs a pick with a put-down, each changing the player's hand poses and the object's layer. The
 * two halves are independent, so a null player still lets the layer change.
 */
#include "game/story/IKPicks.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/story/IKControl.h"
#include "game/story/SetIkHands.h"

namespace game {

void IKPicks::PickChicken(engine::GameObject* picked, IKControl* player) {
    if (!picked)
        return;
    if (player) {
        // Without a SetIkHands the player's earlier targets stay, and the poses are switched on
        // towards those.
        if (auto* hands = picked->GetComponent<SetIkHands>()) {
            player->LeftHandObj = hands->LeftIK;
            player->rightHandObj = hands->RightIk;
        }
        player->ikActive = true;
    }
    SetLayerRecursively(picked, Held_Layer);
}

void IKPicks::PutChickenDown(engine::GameObject* picked, IKControl* player) {
    if (picked)
        SetLayerRecursively(picked, World_Layer);
    if (player)
        player->ikActive = false;
}

void IKPicks::SetLayerRecursively(engine::GameObject* root, int layer) {
    if (!root)
        return;
    root->layer = layer;
    for (engine::Transform* child : root->transform()->children())
        SetLayerRecursively(child->gameObject, layer);
}

}  // namespace game
