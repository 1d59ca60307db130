// checkPointScript: an invisible trigger that tells a level the player got somewhere.
//
// The player entering it raises _checkEvent, drops its run-time listeners and switches the
// checkpoint off, so it fires once per arming.
#pragma once

#include "engine/Component.h"
#include "engine/EventList.h"

namespace game {

class checkPointScript final : public engine::Behaviour {
public:
    engine::EventList _checkEvent;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
