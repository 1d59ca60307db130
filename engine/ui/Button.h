// Button: a Selectable that raises onClick when tapped (pressed and released over it) while
// interactable. Content wires onClick to the game's handlers (AddConfigured); scripts add
// run-time listeners.
#pragma once

#include "engine/EventList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button final : public Selectable, public IPointerClickHandler {
public:
    EventList onClick;

    // Raises onClick when interactable.
    void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace engine
