/*
 * Turns the car's arrival into one timed sequence: the trigger remembers the car and starts
 * Arrive, which waits, halts the car's agent and hands over to the sit module.
 */
#include "game/story/reachedScript.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/story/carSitScript.h"

namespace game {

// `_car` doubles as the arrived flag: nothing here clears it, so a second collider tagged "car"
// cannot start Arrive again.
void reachedScript::OnTriggerEnter(engine::Collider& other) {
    if (!isActiveAndEnabled() || !other.CompareTag("car") || _car)
        return;
    _car = other.gameObject;
    StartCoroutine(Arrive());
}

engine::Routine reachedScript::Arrive() {
    co_await engine::wait_seconds(kStopDelay);
    if (_car)
        if (auto* agent = _car->GetComponentInParent<engine::NavMeshAgent>())
            agent->SetEnabled(false);
    reachedEvent.Invoke();
    // Switching the route off stops this routine at its next wait; it has none left.
    carSitScript* sit = cs;
    if (engine::Transform* route = transform->parent())
        route->gameObject->SetActive(false);
    if (sit)
        sit->reachedFinalNow();
}

void reachedScript::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("cs", cs);
}

}  // namespace game
