/*
 * Turns drags and wheel steps into moves of the content, measured in screen pixels. Both inputs
 * pass through OnScrollAxes to MoveContent, and SetNormalizedPosition ends there too, so clamping
 * and onValueChanged are handled in one place. No scroll position is stored: it is derived each
 * time from the screen rects of content and viewport, so moving the content by other means is
 * picked up as well.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/Log.h"
#include "engine/ui/RectTransform.h"

namespace engine {

const RectTransform* ScrollRect::View() const {
    return viewport ? viewport : GetComponent<RectTransform>();
}

UiRect ScrollRect::ContentBounds() const {
    UiRect b = content->GetScreenRect();
    const UiRect view = View()->GetScreenRect();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = view.size[axis] - b.size[axis];
        // Content 60 high in a view of 100 has an excess of 40. With pivot y 1 all of it goes
        // below, so the top edge stays put; with pivot 0 it all goes above. Clamp then holds the
        // content at that side.
        if (excess > 0.0f) {
            b.min[axis] -= excess * content->pivot()[axis];
            b.size[axis] += excess;
        }
    }
    return b;
}

glm::vec2 ScrollRect::normalizedPosition() const {
    if (!content || !View())
        return glm::vec2(0.0f);
    const UiRect b = ContentBounds();
    const UiRect view = View()->GetScreenRect();
    glm::vec2 out(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = b.size[axis] - view.size[axis];
        // With 200 pixels hidden and the content starting 50 below the view, this gives 0.25. When
        // almost nothing is hidden the division would blow up, so the answer is just 0 or 1.
        out[axis] = hidden > 0.001f ? (view.min[axis] - b.min[axis]) / hidden
                                    : (view.min[axis] > b.min[axis] ? 1.0f : 0.0f);
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(const glm::vec2& p) {
    if (!content || !View())
        return;
    const UiRect b = ContentBounds();
    const UiRect view = View()->GetScreenRect();
    glm::vec2 delta(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = b.size[axis] - view.size[axis];
        // Solves normalizedPosition's formula for the content's min edge: p 0.25 with 200 hidden
        // puts it 50 before the view's. An axis with nothing hidden stays where it is, and a p
        // outside 0..1 is pulled back by Clamp when movement is Clamped.
        if (hidden > 0.0f)
            delta[axis] = (view.min[axis] - p[axis] * hidden) - b.min[axis];
    }
    MoveContent(delta);
}

glm::vec2 ScrollRect::OnScrollAxes(glm::vec2 screenDelta) const {
    if (!horizontal)
        screenDelta.x = 0.0f;
    if (!vertical)
        screenDelta.y = 0.0f;
    return screenDelta;
}

void ScrollRect::MoveContent(const glm::vec2& screenDelta) {
    // Compared with the position after clamping, so a push against an edge that is wholly taken
    // back counts as no change.
    const glm::vec2 before = normalizedPosition();
    // World positions under a canvas are screen pixels.
    content->transform->Translate({screenDelta, 0.0f});
    if (movementType == MovementType::Clamped)
        Clamp();
    const glm::vec2 after = normalizedPosition();
    if (after != before)
        onValueChanged.Invoke(after);
}

void ScrollRect::Clamp() {
    const UiRect b = ContentBounds();
    const UiRect view = View()->GetScreenRect();
    glm::vec2 offset(0.0f);
    // ContentBounds is at least as large as the view, so an axis can have a gap on one side only.
    // The 0.001 tolerance keeps rounding noise from causing moves.
    for (int axis = 0; axis < 2; ++axis) {
        const float toMin = view.min[axis] - b.min[axis];      // < 0: a gap at the min side
        const float toMax = view.max()[axis] - b.max()[axis];  // > 0: a gap at the max side
        if (toMin < -0.001f)
            offset[axis] = toMin;
        else if (toMax > 0.001f)
            offset[axis] = toMax;
    }
    if (offset != glm::vec2(0.0f))
        content->transform->Translate({offset, 0.0f});
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    if (!content) {
        LogError("UI: scroll view '{}' has no content to move", name());
        return;
    }
    if (dragging_)
        return;  // one finger scrolls at a time
    dragging_ = true;
    dragPointer_ = e.pointerId;
    // Starts from where the pointer was before this event's movement, so the first OnDrag includes
    // that distance.
    lastPointer_ = e.position - e.delta;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    if (!dragging_ || e.pointerId != dragPointer_ || !content)
        return;
    MoveContent(OnScrollAxes(e.position - lastPointer_));
    lastPointer_ = e.position;
}

void ScrollRect::OnEndDrag(const PointerEventData& e) {
    if (e.pointerId == dragPointer_)
        dragging_ = false;
}

void ScrollRect::OnScroll(const PointerEventData& e) {
    if (!content)
        return;
    // A wheel step up shows what is above: the content moves down.
    glm::vec2 step = e.scrollDelta * scrollSensitivity;
    step.y = -step.y;
    // The y step was negated above, so negating it again restores the wheel's sign: one step up at
    // sensitivity 30 moves the content 30 pixels to the right.
    if (!vertical && horizontal)
        step = {-step.y, 0.0f};  // a plain wheel scrolls a sideways list
    MoveContent(OnScrollAxes(step));
}

void ScrollRect::OnDisable() {
    // A drag left marked as under way would make OnBeginDrag turn away every later one.
    dragging_ = false;
}

}  // namespace engine
