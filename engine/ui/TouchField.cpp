/*
 * Adds each drag to two separate sums, so its two kinds of reader do not take from each other:
 * Update empties moved_ into TouchDist, while untaken_ waits for TakeDrag.
 */
#include "engine/ui/TouchField.h"

namespace engine {

void TouchField::OnPointerDown(const PointerEventData& e) {
    if (Pressed)
        return;  // the first finger looks; a second one on the field is ignored
    Pressed = true;
    pointerId_ = e.pointerId;
}

void TouchField::OnDrag(const PointerEventData& e) {
    if (Pressed && e.pointerId == pointerId_) {
        moved_ += e.delta;
        untaken_ += e.delta;
    }
}

void TouchField::OnPointerUp(const PointerEventData& e) {
    // Both sums are kept on release, so movement made just before the finger lifted still reaches
    // the readers.
    if (Pressed && e.pointerId == pointerId_)
        Pressed = false;
}

void TouchField::Update() {
    TouchDist = moved_;
    moved_ = glm::vec2(0.0f);
}

glm::vec2 TouchField::TakeDrag() {
    const glm::vec2 drag = untaken_;
    untaken_ = glm::vec2(0.0f);
    return drag;
}

void TouchField::OnDisable() {
    Pressed = false;
    TouchDist = glm::vec2(0.0f);
    moved_ = glm::vec2(0.0f);
    untaken_ = glm::vec2(0.0f);
}

}  // namespace engine
