// HeldButton: an on-screen button with a held state (jump, hold-to-unlock).
//
// Pressed is true while at least one finger that went down on it is held, wherever the finger
// has moved since; onPressed is raised when the first finger goes down and onReleased when the
// last one lifts. Switching it off releases it (raising onReleased if it was held).
#pragma once

#include <vector>

#include "engine/EventList.h"
#include "engine/World.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class HeldButton final : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool Pressed = false;
    EventList onPressed;
    EventList onReleased;

    // Fingers down and up; Pressed follows whether any is held.
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    // Each time it stops: released.
    void OnDisable() override;

private:
    std::vector<int> fingers_;
};

}  // namespace engine
