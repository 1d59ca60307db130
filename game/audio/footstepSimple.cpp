/*
 * Blinks one object with an endless coroutine, started on enable and stopped on disable so that
 * switching on again does not stack a second loop.
 */
#include "game/audio/footstepSimple.h"

#include "engine/GameObject.h"

namespace game {

namespace {
constexpr double kSeconds = 2.0;
}

void footstepSimple::OnEnable() {
    // Blink uses the pointer unchecked and relies on this test.
    if (!footStepChild)
        return;
    footStepChild->SetActive(true);
    StartCoroutine(Blink());
}

void footstepSimple::OnDisable() {
    StopAllCoroutines();
}

engine::Routine footstepSimple::Blink() {
    for (;;) {
        co_await engine::wait_seconds(kSeconds);
        footStepChild->SetActive(false);
        co_await engine::wait_seconds(kSeconds);
        footStepChild->SetActive(true);
    }
}

void footstepSimple::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("footStepChild", footStepChild);
}

}  // namespace game
