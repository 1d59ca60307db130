/*
 * Works rectangles out on demand instead of storing them. rect() asks the parent for its rect,
 * which asks the next one up, until an object has no RectTransform above it and an empty UiRect
 * stands in. Positions are different: the Transform holds the pivot's place as a finished local
 * position, so it goes stale when the frame around it changes. That is why the setters read the
 * old rect before they write a field, then hand old and new to ChildrenFollow, which moves each
 * child through ParentRectChanged and so on down the tree.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// Place uses the point as both anchor and pivot. Stretch gets the centre for its pivot only, as
// Place sets its anchors itself.
glm::vec2 PresetPoint(Anchor anchor) {
    switch (anchor) {
        case Anchor::Center:
        case Anchor::Stretch:
            return {0.5f, 0.5f};
        case Anchor::Top:
            return {0.5f, 1.0f};
        case Anchor::Bottom:
            return {0.5f, 0.0f};
        case Anchor::Left:
            return {0.0f, 0.5f};
        case Anchor::Right:
            return {1.0f, 0.5f};
        case Anchor::TopLeft:
            return {0.0f, 1.0f};
        case Anchor::TopRight:
            return {1.0f, 1.0f};
        case Anchor::BottomLeft:
            return {0.0f, 0.0f};
        case Anchor::BottomRight:
            return {1.0f, 0.0f};
    }
    return {0.5f, 0.5f};
}

}  // namespace

// For a parent 200 wide starting at x -100, anchors 0 and 1 give lo -100 and hi 100; a pivot of
// 0.5 then gives 0, and a pivot of 0 gives -100. With equal anchors the pivot plays no part.
glm::vec2 RectTransform::AnchorPointIn(const UiRect& parent) const {
    const glm::vec2 lo = parent.min + anchorMin_ * parent.size;
    const glm::vec2 hi = parent.min + anchorMax_ * parent.size;
    return lo + (hi - lo) * pivot_;
}

// The local origin is the pivot, so the min corner lies pivot * size before it. Anchors 0 and 1 in
// a parent 200 wide with a sizeDelta of -20 give a width of 180, and a pivot of 0.5 puts min at
// -90.
UiRect RectTransform::RectIn(const UiRect& parent) const {
    const glm::vec2 size = (anchorMax_ - anchorMin_) * parent.size + sizeDelta_;
    return {-pivot_ * size, size};
}

RectTransform* RectTransform::parentRect() const {
    const Transform* p = transform->parent();
    if (!p)
        return nullptr;
    // Layout walks up the tree for every rect it computes; remember what was found.
    if (p == parentSeen_)
        if (RectTransform* cached = parentRect_.get(); cached && !cached->IsDestroyed())
            return cached;
    // Reached after a change of parent, and also whenever the last look-up found nothing, so a
    // RectTransform added to the parent later is still picked up.
    RectTransform* found = p->gameObject->GetComponent<RectTransform>();
    parentSeen_ = p;
    parentRect_ = found;
    return found;
}

Canvas* RectTransform::canvas() const {
    Canvas* found = nullptr;
    for (const Transform* t = transform; t; t = t->parent())
        if (Canvas* c = t->gameObject->GetComponent<Canvas>())
            found = c;
    return found;
}

UiRect RectTransform::ParentLocalRect() const {
    const RectTransform* p = parentRect();
    return p ? p->rect() : UiRect{};
}

UiRect RectTransform::rect() const {
    // A descendant's rect() gets here too, through ParentLocalRect, so the canvas is refreshed
    // before any rect below it is computed.
    if (driver_)
        driver_->RefreshLayout();
    return RectIn(ParentLocalRect());
}

glm::vec2 RectTransform::anchoredPosition() const {
    return glm::vec2(transform->localPosition()) - AnchorPointIn(ParentLocalRect());
}

bool RectTransform::IsDriven() const {
    if (driver_)
        LogError("UI: '{}' is laid out by its canvas; set the canvas's scaling instead", name());
    return driver_ != nullptr;
}

void RectTransform::SetLocalXY(const glm::vec2& p) {
    const glm::vec3& l = transform->localPosition();
    transform->SetLocalPosition({p.x, p.y, l.z});
}

void RectTransform::SetAnchoredPosition(const glm::vec2& p) {
    if (IsDriven())
        return;
    SetLocalXY(AnchorPointIn(ParentLocalRect()) + p);
}

template <class Fn>
void RectTransform::Reanchor(Fn&& change) {
    if (IsDriven())
        return;
    // The offset depends on the anchors and the pivot, so it has to be read before `change` runs.
    // In a parent spanning -100 to 100, a widget at x 30 with anchors at 0.5 has offset 30; moving
    // the anchors to 0 puts the anchor point at -100 and the widget at -70.
    const glm::vec2 anchored = anchoredPosition();
    const UiRect before = rect();
    change();
    SetAnchoredPosition(anchored);
    ChildrenFollow(before, rect());
}

void RectTransform::SetAnchorMin(const glm::vec2& a) {
    Reanchor([&] { anchorMin_ = a; });
}

void RectTransform::SetAnchorMax(const glm::vec2& a) {
    Reanchor([&] { anchorMax_ = a; });
}

void RectTransform::SetAnchors(const glm::vec2& min, const glm::vec2& max) {
    // Both anchors change in one step, so the children never follow a rect made of one new anchor
    // and one old one.
    Reanchor([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(const glm::vec2& p) {
    Reanchor([&] { pivot_ = p; });
}

void RectTransform::SetSizeDelta(const glm::vec2& d) {
    if (IsDriven())
        return;
    // The anchor point does not depend on sizeDelta, so the widget's own position stays valid and
    // only the children need moving.
    const UiRect before = rect();
    sizeDelta_ = d;
    ChildrenFollow(before, rect());
}

void RectTransform::Place(Anchor anchor, const glm::vec2& position, const glm::vec2& size) {
    if (IsDriven())
        return;
    const UiRect before = rect();
    const glm::vec2 point = PresetPoint(anchor);
    if (anchor == Anchor::Stretch) {
        anchorMin_ = glm::vec2(0.0f);
        anchorMax_ = glm::vec2(1.0f);
    } else {
        anchorMin_ = anchorMax_ = point;
    }
    pivot_ = point;
    sizeDelta_ = size;
    // Must come after the anchors and the pivot are set, because the anchor point is computed from
    // them.
    SetAnchoredPosition(position);
    ChildrenFollow(before, rect());
}

void RectTransform::Stretch(const glm::vec2& insetMin, const glm::vec2& insetMax) {
    // Insets of 10 on the left and 30 on the right give x -10 and a sizeDelta of -40. In a parent
    // spanning -100 to 100 the widget is then 160 wide around -10, from -90 to 70.
    Place(Anchor::Stretch, (insetMin - insetMax) * 0.5f, -(insetMin + insetMax));
}

void RectTransform::ParentRectChanged(const UiRect& oldParent, const UiRect& newParent) {
    // Uses the rect passed in, since asking the parent now would give its new one. If the parent
    // grows from -100..100 to -150..150, a child anchored at 1 with x 90 has offset -10 and moves
    // to 140.
    const glm::vec2 anchored = glm::vec2(transform->localPosition()) - AnchorPointIn(oldParent);
    const UiRect before = RectIn(oldParent);
    SetLocalXY(AnchorPointIn(newParent) + anchored);
    ChildrenFollow(before, RectIn(newParent));
}

void RectTransform::ChildrenFollow(const UiRect& oldRect, const UiRect& newRect) {
    // Ends the walk early: a widget with equal anchors keeps its size whatever its parent does, so
    // nothing below it has to move.
    if (oldRect == newRect)
        return;
    for (Transform* child : transform->children())
        if (RectTransform* c = child->gameObject->GetComponent<RectTransform>())
            c->ParentRectChanged(oldRect, newRect);
}

UiRect RectTransform::GetScreenRect() const {
    const UiRect r = rect();  // brings the canvas up to date first
    const glm::mat4& m = transform->localToWorldMatrix();
    glm::vec2 lo(0.0f), hi(0.0f);
    // Bit 0 of i picks the x side and bit 1 the y side, which visits all four corners. The first
    // corner seeds lo and hi; starting from zero would stretch the box to the screen's origin.
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 corner((i & 1) ? r.max().x : r.min.x, (i & 2) ? r.max().y : r.min.y);
        const glm::vec2 p(m * glm::vec4(corner, 0.0f, 1.0f));
        lo = i == 0 ? p : glm::min(lo, p);
        hi = i == 0 ? p : glm::max(hi, p);
    }
    return UiRect::FromMinMax(lo, hi);
}

glm::vec2 RectTransform::screenPosition() const {
    rect();  // brings the canvas up to date first
    return glm::vec2(transform->position());
}

bool RectTransform::Contains(const glm::vec2& screenPoint) const {
    const UiRect r = rect();
    // Undo the 2D part of the world matrix (UI depth and z scale play no part).
    const glm::mat4& m = transform->localToWorldMatrix();
    // The first two columns are where one local unit along x and y ends up on screen. Solving for
    // the local point with them (Cramer's rule) covers turns as well as scales: with a scale of 2,
    // origin (100, 50) and point (110, 60), d is (10, 10), det is 4 and the local point is (5, 5).
    const glm::vec2 ax(m[0]), ay(m[1]), origin(m[3]);
    const float det = ax.x * ay.y - ay.x * ax.y;
    if (std::abs(det) < 1e-12f)
        return false;  // scaled to nothing
    const glm::vec2 d = screenPoint - origin;
    const glm::vec2 local((d.x * ay.y - ay.x * d.y) / det, (ax.x * d.y - d.x * ax.y) / det);
    return r.Contains(local);
}

}  // namespace engine
