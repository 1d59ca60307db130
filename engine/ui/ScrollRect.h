// ScrollRect: a scroll view. Dragging inside it (after the drag threshold, so taps on its
// buttons stay taps) or scrolling the wheel over it moves `content` within `viewport`.
//
// With Clamped movement the content never uncovers the viewport: it stops at its edges, and a
// content smaller than the viewport stays pinned at its pivot's side. normalizedPosition reads
// and sets the scroll in 0..1 per axis: x 0 shows the left edge, y 0 shows the bottom and 1 the
// top. Give the viewport a RectMask so the hidden part neither draws nor takes touches, and
// the scroll view's object a raycastTarget graphic so drags between buttons land on it.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/EventList.h"
#include "engine/World.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform;

enum class MovementType : std::uint8_t { Unrestricted, Clamped };

class ScrollRect final : public Behaviour,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;  // this object's rect when unset
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    float scrollSensitivity = 30.0f;  // pixels per wheel step
    EventListOf<glm::vec2> onValueChanged;

    glm::vec2 normalizedPosition() const;
    // Scrolls to a position in 0..1 per axis (either axis, whatever horizontal / vertical say).
    void SetNormalizedPosition(const glm::vec2& p);
    bool dragging() const { return dragging_; }

    // Drags move the content with the finger; the wheel moves it scrollSensitivity a step.
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void OnScroll(const PointerEventData& e) override;
    // Each time it stops: a drag under way ends.
    void OnDisable() override;

private:
    const RectTransform* View() const;
    // The content's screen rect, grown to the viewport's size around its pivot if smaller.
    UiRect ContentBounds() const;
    // `screenDelta` with the axes that do not scroll zeroed.
    glm::vec2 OnScrollAxes(glm::vec2 screenDelta) const;
    // Moves the content by `screenDelta` pixels, then clamps.
    void MoveContent(const glm::vec2& screenDelta);
    void Clamp();

    bool dragging_ = false;
    int dragPointer_ = 0;
    glm::vec2 lastPointer_{0.0f};
};

}  // namespace engine
