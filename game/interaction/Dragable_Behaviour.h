// Dragable_Behaviour: marks the object a level drags as the current joint object, once.
//
// Each time it is switched on in the level it belongs to (UseInWhichLevel equals the kitchen's
// Level_ID) while OneTime is still set, it makes sure the object is on, clears OneTime and
// publishes the object as Current_Joint_Object.
#pragma once

#include "engine/Component.h"

namespace game {

class Dragable_Behaviour final : public engine::Behaviour {
public:
    bool OneTime = false;
    int UseInWhichLevel = 0;

    // Publishes the object when this is its level and OneTime is still set.
    void OnEnable() override;
};

}  // namespace game
