// mainDoorOpenClose: the house's main door.
//
// The level bootstrap locks it in levels where the door stays shut; a locked door ignores the
// player's taps. Only the state the bootstrap and the story ray need is here; the doors work
// adds the animation and the automatic close.
#pragma once

#include "engine/Component.h"

namespace game {

class raycastModule;

class mainDoorOpenClose : public engine::Behaviour {
public:
    bool locked = false;                // presses are ignored while set
    bool open = false;                  // current state
    raycastModule* _rayCast = nullptr;  // whose pending press this door takes

    mainDoorOpenClose();
    ~mainDoorOpenClose() override;

    // Takes the ray's pending press and opens or closes the door.
    void doorFunc();
};

}  // namespace game
