/*
 * Switches a set of objects on and off as watched bodies stay in or leave a trigger, with both
 * events going through Show.
 */
#include "game/core/environmentHandler.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

namespace {

bool IsWatched(const engine::Collider& other) {
    return other.CompareTag("MainCam") || other.CompareTag("Cam") || other.CompareTag("Player");
}

}  // namespace

void environmentHandler::OnTriggerStay(engine::Collider& other) {
    if (IsWatched(other))
        Show(true);
}

void environmentHandler::OnTriggerExit(engine::Collider& other) {
    // Watched bodies are not counted: if one leaves while another remains, the objects go off
    // until the other's next stay event.
    if (IsWatched(other))
        Show(false);
}

void environmentHandler::Show(bool on) {
    for (engine::GameObject* go : handlingObjects)
        if (go)
            go->SetActive(on);
    if (halfGuest)
        halfGuest->SetActive(false);
}

void environmentHandler::VisitReferences(engine::ReferenceVisitor& v) {
    v.RequiredAll("handlingObjects", handlingObjects);
    v.Optional("halfGuest", halfGuest);
}

}  // namespace game
