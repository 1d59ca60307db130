// TouchField: the look area. A finger dragged across it turns the camera.
//
// TouchDist is the distance the pressing finger moved during this frame's input phase, in
// screen pixels; it is published at Update, so it holds from Update until the next frame's
// input phase, and it is zero in a frame where the finger did not move (or nothing presses
// the field). Pressed is true while a finger that went down on the field is held. Switching
// the field off clears both.
//
// TakeDrag hands on every bit of drag gathered since it was last called, however the frames and
// the physics steps line up, so a reader that takes it once per frame turns by each drag once.
#pragma once

#include <glm/glm.hpp>

#include "engine/World.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class TouchField final : public Behaviour,
                         public IPointerDownHandler,
                         public IDragHandler,
                         public IPointerUpHandler {
public:
    glm::vec2 TouchDist{0.0f};
    bool Pressed = false;

    // The first finger down presses the field; its moves add up until Update.
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    DragStart dragStart() const override { return DragStart::Immediately; }
    void OnPointerUp(const PointerEventData& e) override;
    // Every frame: publishes this frame's drag as TouchDist.
    void Update() override;
    // The drag gathered since the last call (zero when the finger did not move); clears it.
    glm::vec2 TakeDrag();
    // Each time it stops: not pressed, no distance.
    void OnDisable() override;

private:
    glm::vec2 moved_{0.0f};
    glm::vec2 untaken_{0.0f};
    int pointerId_ = 0;
};

}  // namespace engine
