// item_Interactable: what the Open button does to a kitchen object tagged "Interact_Able".
//
// Each press raises the next entry of My_events (presses past the end raise nothing) and
// takes the object's glow off. Switching the object on starts the list over.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/EventList.h"

namespace game {

class item_Interactable final : public engine::Behaviour {
public:
    std::vector<engine::EventList> My_events;
    int Event_Counter = 0;

    item_Interactable();

    // Each switch-on: back to the first entry.
    void OnEnable() override;
    // Raises the next entry, then removes the object's glow.
    void Call_Item_Event();
};

}  // namespace game
