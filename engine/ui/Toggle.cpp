/*
 * Stores the value and shows or hides the check graphic in SetIsOnWithoutNotify; SetIsOn adds the
 * event afterwards, so listeners that read isOn() see the new value. Clicks go through SetIsOn.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (isOn_ == on)
        return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::OnPointerClick(const PointerEventData& /*e*/) {
    if (IsInteractable())
        SetIsOn(!isOn_);
}

void Toggle::ShowGraphic() {
    if (graphic)
        graphic->SetEnabled(isOn_);
}

}  // namespace engine
