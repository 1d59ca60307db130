// Toggle: a Selectable that flips isOn when tapped, shows its check graphic only while on, and
// raises onValueChanged with the new value whenever the value changes.
#pragma once

#include "engine/EventList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle final : public Selectable, public IPointerClickHandler {
public:
    Graphic* graphic = nullptr;  // the check mark
    EventListOf<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Sets the value; raises onValueChanged when it changes.
    void SetIsOn(bool on);
    // Sets the value without raising onValueChanged (restoring saved settings).
    void SetIsOnWithoutNotify(bool on);

    // Each time it becomes active and enabled: shows or hides the check mark.
    void OnEnable() override;
    // Flips the value when interactable.
    void OnPointerClick(const PointerEventData& e) override;

private:
    void ShowGraphic();
    bool isOn_ = true;
};

}  // namespace engine
