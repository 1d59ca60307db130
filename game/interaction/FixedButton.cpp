/*
 * Keeps one held flag that pointer events set and clear for polling.
 */
#include "game/interaction/FixedButton.h"

namespace game {

void FixedButton::OnPointerDown(const engine::PointerEventData& /*e*/) {
    Pressed = true;
}

void FixedButton::OnPointerUp(const engine::PointerEventData& /*e*/) {
    Pressed = false;
}

}  // namespace game
