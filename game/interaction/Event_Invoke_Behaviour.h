// Event_Invoke_Behaviour: raises an event list on being switched on, on demand, or when the
// player walks into its trigger volume.
//
// The trigger fires once: it disables its own collider first, so the volume is gone for the
// next contact.
#pragma once

#include "engine/Component.h"
#include "engine/EventList.h"

namespace game {

class Event_Invoke_Behaviour final : public engine::Behaviour {
public:
    bool Is_Invoke_At_Strat = false;
    engine::EventList Action_Event;

    Event_Invoke_Behaviour();

    // Raises Action_Event when Is_Invoke_At_Strat is set.
    void OnEnable() override;
    // Raises Action_Event.
    void Invoke_Event();
    // A body tagged "Player": disables this object's collider, then raises Action_Event.
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
