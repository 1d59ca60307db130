// InvokeWithDelay: raises an event list a set time after being switched on.
//
// The wait is a delayed call by name in scaled time, so a pause holds it back. It belongs to
// the switch-on that scheduled it: switching the object off drops a raise still waiting, so a
// quick off and on raises once, for the latest switch-on.
#pragma once

#include "engine/Component.h"
#include "engine/EventList.h"

namespace game {

class InvokeWithDelay final : public engine::Behaviour {
public:
    float DelayTime = 0.0f;  // seconds
    bool Is_OnStart = false;
    engine::EventList _event;

    InvokeWithDelay();

    // With Is_OnStart, schedules Invoke_Delay after DelayTime seconds.
    void OnEnable() override;
    // Drops a raise still waiting.
    void OnDisable() override;
    // Raises _event.
    void Invoke_Delay();
};

}  // namespace game
