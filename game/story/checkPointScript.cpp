#include "game/story/checkPointScript.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

void checkPointScript::OnTriggerEnter(engine::Collider& other) {
    // A checkpoint already used this step (several bodies in one fixed step) stays quiet.
    if (!isActiveAndEnabled() || !other.CompareTag("Player"))
        return;
    _checkEvent.Invoke();
    _checkEvent.RemoveAllListeners();
    gameObject->SetActive(false);
}

}  // namespace game
