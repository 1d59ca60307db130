/*
 * Keeps one object alive across scene loads and offers a helper that places one transform on
 * another.
 */
#include "game/core/generalSingleton.h"

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace game {

engine::Ref<generalSingleton> generalSingleton::instance;

void generalSingleton::Awake() {
    // The reference reads empty once its object is freed, so a copy waking after that can register
    // in its place.
    if (!instance) {
        engine::DontDestroyOnLoad(gameObject);
        instance = this;
    } else {
        engine::Destroy(gameObject);
    }
}

void generalSingleton::repositionControls(engine::Transform* currentObject,
                                          engine::Transform* newPosition) {
    // With either transform missing, nothing is moved.
    if (!currentObject || !newPosition) {
        engine::LogError("CORE: repositionControls on {} is missing a transform", name());
        return;
    }
    currentObject->SetPosition(newPosition->position());
    currentObject->SetRotation(newPosition->rotation());
}

generalSingleton* generalSingleton::Instance() {
    return instance.get();
}

}  // namespace game
