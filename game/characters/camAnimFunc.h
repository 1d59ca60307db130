// camAnimFunc: passes the end of a camera animation (its mark calls animEndCall) on to the
// scene's event list.
#pragma once

#include "engine/Component.h"
#include "engine/EventList.h"

namespace game {

class camAnimFunc final : public engine::Behaviour {
public:
    engine::EventList _camEvent;

    camAnimFunc();

    void animEndCall();
};

}  // namespace game
