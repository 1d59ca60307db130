// Event_Trigger_Behaviour: ends the kitchen level when a "Level_Complete" body enters.
//
// The entering body's collider is disabled first, so a second contact from it cannot end the
// level twice.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace game {

class GameManager;

class Event_Trigger_Behaviour final : public engine::Behaviour {
public:
    static constexpr float Level_Complete_Delay = 0.25f;

    engine::Ref<GameManager> _GameManager;  // found at start

    // Finds the interaction hub.
    void Start() override;
    // A body tagged "Level_Complete": disables its collider, marks the level complete and asks
    // the hub to end it.
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
