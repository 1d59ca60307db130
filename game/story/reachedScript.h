// reachedScript: the destination trigger at the end of a route.
//
// The car entering it stops 0.2 s later; then reachedEvent is raised, the route is switched
// off and the sit module lets the mother out.
#pragma once

#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

class carSitScript;

class reachedScript final : public engine::Behaviour {
public:
    static constexpr double kStopDelay = 0.2;

    engine::EventList reachedEvent;
    engine::GameObject* _car = nullptr;  // the car that arrived
    carSitScript* cs = nullptr;

    void OnTriggerEnter(engine::Collider& other) override;

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    engine::Routine Arrive();
};

}  // namespace game
