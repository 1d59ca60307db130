// ButtonBehaviour: a button's attention animation stops while a pointing hand rests on it and
// plays again when the hand leaves.
#pragma once

#include "engine/World.h"

namespace game {

class ButtonBehaviour final : public engine::Behaviour {
public:
    ButtonBehaviour();
    // Switches the object's simple animation player off.
    void HandOnButton();
    // Switches it on again.
    void HandOffButton();
};

}  // namespace game
