// Tutorial_Handler1: a spot of the home tutorial; the player reaching it ends that part.
//
// A trigger volume: the first body tagged "Player" to enter raises SubTutorial_Event_End once
// and switches the volume off.
#pragma once

#include "engine/Component.h"
#include "engine/EventList.h"

namespace game {

class Tutorial_Handler1 final : public engine::Behaviour {
public:
    engine::EventList SubTutorial_Event_End;

    Tutorial_Handler1();

    // A "Player" entering ends the part and switches the volume off.
    void OnTriggerEnter(engine::Collider& other) override;
    // Raises SubTutorial_Event_End, then disables this component.
    void Tutorial_Part_Completed();
};

}  // namespace game
