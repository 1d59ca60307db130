/*
 * Redirects a passing car to the next waypoint, then switches its own object off so that the
 * trigger does not fire again.
 */
#include "game/story/updateTarget.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/story/carTapController.h"

namespace game {

void updateTarget::OnTriggerEnter(engine::Collider& other) {
    if (!isActiveAndEnabled() || !other.CompareTag("car"))
        return;
    // The collider may sit on a child of the car, so the controller is looked for up the
    // hierarchy.
    if (auto* driver = other.GetComponentInParent<carTapController>())
        driver->firstWayPoint = nextTarget;
    gameObject->SetActive(false);
}

void updateTarget::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("nextTarget", nextTarget);
}

}  // namespace game
