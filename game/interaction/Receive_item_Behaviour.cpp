/*
 * Forwards the arrival of an item to whatever listens on the spot's event, then clears the glow;
 * listeners run first, so they still find the spot glowing if it was.
 */
#include "game/interaction/Receive_item_Behaviour.h"

#include "engine/GameObject.h"
#include "game/interaction/GlowingMaterial_Setting_Cooking.h"

namespace game {

Receive_item_Behaviour::Receive_item_Behaviour() {
    Expose("ItemReceive_Action_event", &Receive_item_Behaviour::ItemReceive_Action_event);
}

void Receive_item_Behaviour::ItemReceive_Action_event() {
    Item_Action_Event.Invoke();
    if (auto* glow = GetComponent<GlowingMaterial_Setting_Cooking>())
        glow->Remove_Glowing();
}

void Receive_item_Behaviour::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("Place_Item_here", Place_Item_here);
}

}  // namespace game
