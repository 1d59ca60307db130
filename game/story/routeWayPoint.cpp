/*
 * Hands a car its first waypoint and sets it driving each time this component is enabled.
 */
#include "game/story/routeWayPoint.h"

#include "engine/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/story/carTapController.h"

namespace game {

void routeWayPoint::OnEnable() {
    if (!car)
        return;
    if (auto* driver = car->GetComponent<carTapController>()) {
        // The waypoint is set before startingCar is called, so the driver already has its target
        // when it starts.
        driver->firstWayPoint = firstwayPoint;
        driver->SetEnabled(true);
        driver->startingCar();
    }
    if (auto* agent = car->GetComponent<engine::NavMeshAgent>())
        agent->SetEnabled(true);
}

void routeWayPoint::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("firstwayPoint", firstwayPoint);
    v.Required("car", car);
}

}  // namespace game
