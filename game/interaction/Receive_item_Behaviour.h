// Receive_item_Behaviour: a spot that accepts the held item (a stove ring, a plate's place).
//
// The hub flies the item onto Place_Item_here and then calls ItemReceive_Action_event; the
// hub switches the spot off afterwards when Can_Disable_Object is set.
#pragma once

#include "engine/Component.h"
#include "engine/EventList.h"

namespace engine {
class Transform;
}

namespace game {

class Receive_item_Behaviour final : public engine::Behaviour {
public:
    engine::Transform* Place_Item_here = nullptr;  // where the placed item comes to rest
    bool Can_Disable_Object = true;
    engine::EventList Item_Action_Event;

    Receive_item_Behaviour();

    // Raises Item_Action_Event, then removes this object's glow if it has one.
    void ItemReceive_Action_event();

    void VisitReferences(engine::ReferenceVisitor& v) override;
};

}  // namespace game
