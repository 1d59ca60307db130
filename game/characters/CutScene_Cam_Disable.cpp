/*
 * Runs a countdown whenever the object is enabled, then raises an event and disables the object.
 */
#include "game/characters/CutScene_Cam_Disable.h"

#include "engine/GameObject.h"

namespace game {

CutScene_Cam_Disable::CutScene_Cam_Disable() {
    Expose("DisableCam_Coroutene", &CutScene_Cam_Disable::DisableCam_Coroutene);
}

void CutScene_Cam_Disable::OnEnable() {
    StartCoroutine(Timer());
}

void CutScene_Cam_Disable::DisableCam_Coroutene() {
    if (!gameObject->activeSelf()) {
        gameObject->SetActive(true);  // switching on starts the timer
        return;
    }
    // The running timer is dropped first, or it would switch the object off before the new time is
    // up.
    StopAllCoroutines();
    StartCoroutine(Timer());
}

engine::Routine CutScene_Cam_Disable::Timer() {
    co_await engine::wait_seconds(t);
    // Raised first, so listeners run before the object is switched off.
    _event.Invoke();
    gameObject->SetActive(false);
}

}  // namespace game
