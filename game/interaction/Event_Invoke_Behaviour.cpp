#include "game/interaction/Event_Invoke_Behaviour.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

Event_Invoke_Behaviour::Event_Invoke_Behaviour() {
    Expose("Invoke_Event", &Event_Invoke_Behaviour::Invoke_Event);
}

void Event_Invoke_Behaviour::OnEnable() {
    if (Is_Invoke_At_Strat)
        Action_Event.Invoke();
}

void Event_Invoke_Behaviour::Invoke_Event() {
    Action_Event.Invoke();
}

void Event_Invoke_Behaviour::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player"))
        return;
    // Off before raising, so the volume fires once even if a listener moves the player.
    if (auto* own = GetComponent<engine::Collider>())
        own->SetEnabled(false);
    Action_Event.Invoke();
}

}  // namespace game
