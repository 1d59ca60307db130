// FixedButton: an on-screen button that reports whether it is held.
//
// Pressed turns true when a pointer goes down on the button and false when a pointer is
// released from it; nothing else happens, the rigs poll it.
#pragma once

#include "engine/World.h"
#include "engine/ui/PointerEvents.h"

namespace game {

class FixedButton final : public engine::Behaviour,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
public:
    bool Pressed = false;

    // A pointer down on the button holds it.
    void OnPointerDown(const engine::PointerEventData& e) override;
    // Its release lets it go.
    void OnPointerUp(const engine::PointerEventData& e) override;
};

}  // namespace game
