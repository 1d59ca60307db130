/*
 * Derives the widget's look from two facts, the interactable flag and the list of pointers holding
 * it down. Handlers change the facts and then call ApplyState, which asks currentState and sets
 * the tint, so no separate state can drift out of step.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool on) {
    if (interactable_ == on)
        return;
    interactable_ = on;
    // Without this, a widget made interactable again would show as Pressed from an old press.
    if (!on)
        pressedBy_.clear();
    ApplyState();
}

SelectionState Selectable::currentState() const {
    if (!interactable_)
        return SelectionState::Disabled;
    return pressedBy_.empty() ? SelectionState::Normal : SelectionState::Pressed;
}

void Selectable::Awake() {
    if (!targetGraphic)
        targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    ApplyState();
}

void Selectable::OnDisable() {
    pressedBy_.clear();
    // Set directly, because ApplyState would give a non-interactable widget its disabled tint.
    if (targetGraphic && transition == Transition::ColorTint)
        targetGraphic->SetTint(colors.normalColor);
}

void Selectable::OnPointerDown(const PointerEventData& e) {
    if (!IsInteractable())
        return;
    if (std::find(pressedBy_.begin(), pressedBy_.end(), e.pointerId) == pressedBy_.end())
        pressedBy_.push_back(e.pointerId);
    ApplyState();
}

void Selectable::OnPointerUp(const PointerEventData& e) {
    // With pointers 1 and 2 down, lifting 1 leaves the widget Pressed. An id that is not listed
    // removes nothing.
    pressedBy_.erase(std::remove(pressedBy_.begin(), pressedBy_.end(), e.pointerId),
                     pressedBy_.end());
    ApplyState();
}

void Selectable::ApplyState() {
    if (!targetGraphic || transition != Transition::ColorTint)
        return;
    switch (currentState()) {
        case SelectionState::Normal:
            targetGraphic->SetTint(colors.normalColor);
            break;
        case SelectionState::Pressed:
            targetGraphic->SetTint(colors.pressedColor);
            break;
        case SelectionState::Disabled:
            targetGraphic->SetTint(colors.disabledColor);
            break;
    }
}

}  // namespace engine
