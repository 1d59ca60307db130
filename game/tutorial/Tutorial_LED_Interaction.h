// Tutorial_LED_Interaction: the recipe screen must be looked at and tapped before cooking.
//
// Switched on by the tutorial: the follow hint goes over the screen and the interact button
// waits for a tap; the tap holds the view on the screen so the recipe can be read, and brings
// back the instruction button (hidden while the tap is awaited). While it waits,
// StaticVariables_Cooking::Enable_LED_Tutorial is true.
#pragma once

#include "engine/Component.h"
#include "engine/EventList.h"

namespace game {

class Tutorial_LED_Interaction final : public engine::Behaviour {
public:
    Tutorial_LED_Interaction();

    // Each switch-on: the hint over the screen, and the interact button listened to.
    void OnEnable() override;
    // Each switch-off: the button is no longer listened to.
    void OnDisable() override;
    // The tap: the wait is over, the look held still on the screen.
    void Interacted_With_LED();

private:
    void Stop_Listening();
    engine::ListenerId listener_ = 0;
    engine::EventList* button_ = nullptr;
};

}  // namespace game
