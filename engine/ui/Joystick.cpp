/*
 * Turns one finger's screen position into a stick value and moves the handle to match. A press
 * claims the stick for its pointer id, and drags and releases from other ids are ignored until
 * ResetStick frees it.
 */
#include "engine/ui/Joystick.h"

#include "engine/Log.h"
#include "engine/ui/RectTransform.h"

namespace engine {

const RectTransform* Joystick::Background() const {
    return background ? background : GetComponent<RectTransform>();
}

void Joystick::ResetStick() {
    input_ = glm::vec2(0.0f);
    held_ = false;
    if (handle)
        handle->SetAnchoredPosition(glm::vec2(0.0f));
}

void Joystick::OnPointerDown(const PointerEventData& e) {
    if (held_)
        return;
    held_ = true;
    pointerId_ = e.pointerId;
    Steer(e.position);
}

void Joystick::OnDrag(const PointerEventData& e) {
    if (held_ && e.pointerId == pointerId_)
        Steer(e.position);
}

void Joystick::OnPointerUp(const PointerEventData& e) {
    if (held_ && e.pointerId == pointerId_)
        ResetStick();
}

void Joystick::OnDisable() {
    ResetStick();
}

void Joystick::Steer(const glm::vec2& screenPos) {
    const RectTransform* bg = Background();
    if (!bg) {
        LogError("UI: joystick '{}' has no background rect", name());
        return;
    }
    const UiRect area = bg->GetScreenRect();
    const glm::vec2 radius = area.size * 0.5f;
    if (radius.x <= 0.0f || radius.y <= 0.0f)
        return;
    glm::vec2 v = (screenPos - area.center()) / radius;
    // The unused axis is cleared before the length is taken, so it cannot shorten the other one.
    if (axes == JoystickAxes::Horizontal)
        v.y = 0.0f;
    else if (axes == JoystickAxes::Vertical)
        v.x = 0.0f;
    const float length = glm::length(v);
    // With a half size of 100, a finger 150 right and 200 up gives (1.5, 2), length 2.5, cut to
    // (0.6, 0.8).
    if (length > 1.0f)
        v /= length;
    else if (length < deadZone)
        v = glm::vec2(0.0f);
    input_ = v;
    if (handle)
        handle->SetAnchoredPosition(v * bg->rect().size * 0.5f * handleRange);
}

}  // namespace engine
