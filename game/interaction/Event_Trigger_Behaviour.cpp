#include "game/interaction/Event_Trigger_Behaviour.h"

#include "engine/physics/Collider.h"
#include "game/core/StaticVariables_Cooking.h"
#include "game/interaction/GameManager.h"

namespace game {

void Event_Trigger_Behaviour::Start() {
    _GameManager = GameManager::Instance();
}

void Event_Trigger_Behaviour::OnTriggerEnter(engine::Collider& other) {
    // A collider already switched off is one that completed the level before.
    if (!other.CompareTag("Level_Complete") || !other.isActiveAndEnabled())
        return;
    other.SetEnabled(false);
    StaticVariables_Cooking::Is_Level_Complete = true;
    if (GameManager* hub = _GameManager.get())
        hub->Level_Complete_Invoking(Level_Complete_Delay);
}

}  // namespace game
