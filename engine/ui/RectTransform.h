// RectTransform: the rectangle of a UI object, laid out inside its parent's rectangle.
//
// A UI object keeps its place in its Transform, as any object does; the RectTransform adds
// the rectangle around it. The parent's rectangle (or, at the top, the canvas) is the frame:
//   - anchorMin / anchorMax pick two points of the parent rect, in 0..1 of its size; equal
//     anchors pin the widget to one point, different ones stretch it with the parent;
//   - the widget's size is the anchors' span plus sizeDelta;
//   - pivot (0..1 of the widget's own size) is the point the Transform's position sits on,
//     and the point it scales and turns about;
//   - anchoredPosition is the pivot's offset from the anchor point (the anchors' box at the
//     pivot's fraction).
// Local units are canvas units; the canvas maps them to screen pixels (see Canvas.h), so an
// object's world position under a canvas is its pivot in screen pixels (origin bottom-left),
// and moving a UI object by its Transform moves it on screen. When a rectangle changes
// (size, anchors, pivot, or the canvas after a screen resize) its children keep their
// anchoredPosition and sizeDelta, so they follow the anchors they are pinned to. A root
// canvas's own rect belongs to the canvas: setting it is refused with a "UI:" log line.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;

// Where a widget is pinned in its parent: the anchor point, which is also its pivot.
enum class Anchor : std::uint8_t {
    Center,
    Top,
    Bottom,
    Left,
    Right,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    Stretch  // fills the parent; the size given is then a sizeDelta (0 = exactly the parent)
};

class RectTransform final : public Component {
public:
    const glm::vec2& anchorMin() const { return anchorMin_; }
    const glm::vec2& anchorMax() const { return anchorMax_; }
    const glm::vec2& pivot() const { return pivot_; }
    const glm::vec2& sizeDelta() const { return sizeDelta_; }
    glm::vec2 anchoredPosition() const;

    // Each keeps anchoredPosition and sizeDelta; children follow the new rectangle.
    void SetAnchorMin(const glm::vec2& a);
    void SetAnchorMax(const glm::vec2& a);
    void SetAnchors(const glm::vec2& min, const glm::vec2& max);
    void SetPivot(const glm::vec2& p);
    void SetSizeDelta(const glm::vec2& d);
    // Moves the pivot to `p` from the anchor point (the Transform's z is kept).
    void SetAnchoredPosition(const glm::vec2& p);
    // Sets anchors and pivot from a preset, then the position and the size (see Anchor).
    void Place(Anchor anchor, const glm::vec2& position, const glm::vec2& size);
    // Fills the parent, inset by `insetMin` from its bottom-left and `insetMax` from its
    // top-right.
    void Stretch(const glm::vec2& insetMin = glm::vec2(0.0f),
                 const glm::vec2& insetMax = glm::vec2(0.0f));

    // The rectangle in local units, relative to the pivot.
    UiRect rect() const;
    glm::vec2 size() const { return rect().size; }
    // The rectangle on screen in pixels (the box around it if it is turned).
    UiRect GetScreenRect() const;
    // The pivot on screen in pixels.
    glm::vec2 screenPosition() const;
    // True if the screen point is inside the rectangle (turns and scales included).
    bool Contains(const glm::vec2& screenPoint) const;

    // The RectTransform of the parent object, or nullptr at the top of a UI tree.
    RectTransform* parentRect() const;
    // The root canvas this rectangle belongs to (the topmost on or above it), or nullptr.
    Canvas* canvas() const;

private:
    friend class Canvas;
    // The anchor point in the parent's local units for a parent rect.
    glm::vec2 AnchorPointIn(const UiRect& parent) const;
    // This rect in local units for a parent rect.
    UiRect RectIn(const UiRect& parent) const;
    UiRect ParentLocalRect() const;
    // True (with a log line) when a root canvas sets this rect, so hand edits are refused.
    bool IsDriven() const;
    void SetLocalXY(const glm::vec2& p);
    // Changes anchors or pivot with `change`, keeping anchoredPosition.
    template <class Fn>
    void Reanchor(Fn&& change);
    // The parent's rect went from `oldParent` to `newParent`: keep anchoredPosition and pass
    // the change on down.
    void ParentRectChanged(const UiRect& oldParent, const UiRect& newParent);
    void ChildrenFollow(const UiRect& oldRect, const UiRect& newRect);

    Canvas* driver_ = nullptr;  // the root canvas that sets this rect, if any
    // The parent's RectTransform as last found, and the parent it was found on.
    mutable const Transform* parentSeen_ = nullptr;
    mutable Ref<RectTransform> parentRect_;
    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f};
};

}  // namespace engine
