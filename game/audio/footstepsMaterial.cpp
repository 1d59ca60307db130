/*
 * Shows and hides all direct children of this object together, in one endless coroutine begun at
 * Start.
 */
#include "game/audio/footstepsMaterial.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"

namespace game {

void footstepsMaterial::Start() {
    StartCoroutine(Blink());
}

void footstepsMaterial::Show(bool on) {
    for (int i = 0; i < transform->childCount(); ++i)
        transform->GetChild(i)->gameObject->SetActive(on);
}

engine::Routine footstepsMaterial::Blink() {
    for (;;) {
        // Drawn once per round and used for both waits: 1.2 means 1.2 seconds on, then 1.2 off.
        time = engine::Random::Range(1.0f, 1.5f);
        Show(true);
        co_await engine::wait_seconds(time);
        Show(false);
        co_await engine::wait_seconds(time);
    }
}

}  // namespace game
