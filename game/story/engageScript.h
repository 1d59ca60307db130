// engageScript: an item that is used in place (a toaster, a shelf, a spot on the table).
//
// A use fires the event and replaces it with a new, empty list, so each listener a level
// script adds runs once per arming; the script adds it again to have the item used again.
#pragma once

#include "engine/Component.h"
#include "engine/EventList.h"

namespace game {

class engageScript final : public engine::Behaviour {
public:
    engine::EventList _engageEvent;

    engageScript();

    // The ray's press: fires the event's listeners once.
    void engageFunc();
};

}  // namespace game
