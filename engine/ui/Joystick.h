// Joystick: the on-screen movement stick.
//
// The player presses inside `background` and drags; the stick's value is the finger's offset
// from the background's centre divided by the background's half size, cut to length 1, so
// Horizontal() and Vertical() stay in -1..1 and a drag past the rim holds full tilt. The
// `handle` (a child of the background, anchored at its centre) follows the finger up to
// `handleRange` times the rim. Releasing the finger, switching the stick off or ResetStick
// puts the value back to zero and the handle back in the middle. One finger at a time steers
// it; others pressing it are ignored until that finger lifts.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/World.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

enum class JoystickAxes : std::uint8_t { Both, Horizontal, Vertical };

class Joystick final : public Behaviour,
                       public IPointerDownHandler,
                       public IDragHandler,
                       public IPointerUpHandler {
public:
    RectTransform* background = nullptr;  // this object's rect when unset
    RectTransform* handle = nullptr;
    float handleRange = 1.0f;
    float deadZone = 0.0f;  // values shorter than this read as zero
    JoystickAxes axes = JoystickAxes::Both;

    float Horizontal() const { return input_.x; }
    float Vertical() const { return input_.y; }
    glm::vec2 Direction() const { return input_; }
    bool held() const { return held_; }
    // Zero value, handle back to the centre, the finger forgotten.
    void ResetStick();

    // A press steers at once; the drag steers; the steering finger's release recentres.
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    DragStart dragStart() const override { return DragStart::Immediately; }
    void OnPointerUp(const PointerEventData& e) override;
    // Each time it stops: the stick lets go (zero value, handle centred).
    void OnDisable() override;

private:
    const RectTransform* Background() const;
    void Steer(const glm::vec2& screenPos);

    glm::vec2 input_{0.0f};
    bool held_ = false;
    int pointerId_ = 0;
};

}  // namespace engine
