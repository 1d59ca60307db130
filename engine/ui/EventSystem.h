// EventSystem: the switch of the UI's input. While a scene has one, taps and drags reach the
// widgets only while an EventSystem is on (active and enabled); switching them all off makes
// the screen ignore touches without hiding anything. A world without one takes input always.
#pragma once

#include "engine/World.h"

namespace engine {

class EventSystem final : public Behaviour {
public:
    // Once, when first active: the world now has an input switch.
    void Awake() override;
    // Each time it becomes active and enabled: input on.
    void OnEnable() override;
    // Each time it stops being active and enabled: input off unless another is on.
    void OnDisable() override;
    // When destroyed: one switch fewer.
    void OnDestroy() override;

private:
    bool counted_ = false;
};

}  // namespace engine
