// doorOpenClose: a room door the story ray opens and closes.
//
// A press on the door toggles it unless it is locked; the press is used up either way it
// reaches the toggle.
#pragma once

#include "engine/Component.h"

namespace game {

class raycastModule;

class doorOpenClose : public engine::Behaviour {
public:
    bool locked = false;                // presses are ignored while set
    bool open = false;                  // current state
    raycastModule* _rayCast = nullptr;  // whose pending press this door takes

    doorOpenClose();
    ~doorOpenClose() override;

    // Takes the ray's pending press and opens or closes the door.
    void doorFunc();
};

}  // namespace game
