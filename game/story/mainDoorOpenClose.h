// mainDoorOpenClose: the house's main door.
//
// The level bootstrap locks it in levels where the door stays shut; a locked door ignores the
// player's taps. Only the state the bootstrap needs is here; the doors work adds the
// opening, closing and the automatic close.
#pragma once

#include "engine/Component.h"

namespace game {

class mainDoorOpenClose : public engine::Behaviour {
public:
    bool locked = false;  // presses are ignored while set
    bool open = false;    // current state

    ~mainDoorOpenClose() override;
};

}  // namespace game
