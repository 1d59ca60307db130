/*
 * Keeps the ids of the fingers holding the button and raises an event only when the first arrives
 * or the last goes.
 */
#include "engine/ui/HeldButton.h"

#include <algorithm>

namespace engine {

void HeldButton::OnPointerDown(const PointerEventData& e) {
    if (std::find(fingers_.begin(), fingers_.end(), e.pointerId) != fingers_.end())
        return;
    fingers_.push_back(e.pointerId);
    if (!Pressed) {
        Pressed = true;
        onPressed.Invoke();
    }
}

void HeldButton::OnPointerUp(const PointerEventData& e) {
    fingers_.erase(std::remove(fingers_.begin(), fingers_.end(), e.pointerId), fingers_.end());
    // Testing Pressed keeps a finger lifted after OnDisable from raising onReleased again.
    if (Pressed && fingers_.empty()) {
        Pressed = false;
        onReleased.Invoke();
    }
}

void HeldButton::OnDisable() {
    fingers_.clear();
    if (Pressed) {
        Pressed = false;
        onReleased.Invoke();
    }
}

}  // namespace engine
