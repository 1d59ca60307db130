/*
 * Schedules and cancels a call by its exposed name, so the string must be the same in all three
 * places.
 */
#include "game/interaction/InvokeWithDelay.h"

namespace game {

InvokeWithDelay::InvokeWithDelay() {
    Expose("Invoke_Delay", &InvokeWithDelay::Invoke_Delay);
}

void InvokeWithDelay::OnEnable() {
    if (Is_OnStart)
        Invoke("Invoke_Delay", DelayTime);
}

void InvokeWithDelay::OnDisable() {
    CancelInvoke("Invoke_Delay");
}

void InvokeWithDelay::Invoke_Delay() {
    _event.Invoke();
}

}  // namespace game
