// Items_Behaviour: makes a kitchen object pickable.
//
// The interaction hub finds it on the object under the look ray: the type picks the hand
// slot, and a pick calls ExecuteEvent, which raises the item's event list (recipe steps listen
// there) and then takes the glow off, so a listener that lights the next object must light
// another one.
#pragma once

#include "engine/Component.h"
#include "engine/EventList.h"
#include "game/interaction/Item_Types.h"

namespace game {

class Items_Behaviour final : public engine::Behaviour {
public:
    Item_Types _Item_Type = Item_Types::Container_Sugar;
    // False: the item is switched off while it flies into the hand.
    bool DontDisable_Object = false;
    engine::EventList Item_Action_Event;
    // Kept for content; nothing reads them.
    bool Can_interact = false;
    bool Can_Pick_More_Items = false;
    bool Can_Show_Warning = false;

    Items_Behaviour();

    // Raises Item_Action_Event, then removes this object's glow if it has one.
    void ExecuteEvent();
};

}  // namespace game
