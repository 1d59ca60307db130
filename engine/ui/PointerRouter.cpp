/*
 * Queues raw pointer input and, once per input phase, turns it into handler calls on UI objects. A
 * press hit-tests the canvases and remembers which objects took the press and the drag. Later
 * moves go to the remembered drag object without a new hit test, while a release tests again to
 * decide on a click. Events climb from the hit object to the nearest parent with a live handler of
 * the right kind.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The live handlers of kind I on an object (disabled behaviours do not listen).
template <class I>
std::vector<I*> HandlersOn(const GameObject& go) {
    std::vector<I*> out;
    for (const auto& c : go.components()) {
        if (c->IsDestroyed())
            continue;
        // Components that are not Behaviours have no enabled state, so they pass this test and may
        // still be handlers.
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->isActiveAndEnabled())
            continue;
        if (auto* h = dynamic_cast<I*>(c.get()))
            out.push_back(h);
    }
    return out;
}

// The object itself or its nearest parent with a live handler of kind I.
template <class I>
GameObject* FindHandlerUp(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (!HandlersOn<I>(*t->gameObject).empty())
            return t->gameObject;
    return nullptr;
}

// Sends an event to every live handler of kind I on `go`; false when there was none.
template <class I, class Fn>
bool Execute(GameObject* go, Fn&& send) {
    // The target may have been remembered since an earlier event and destroyed in the meantime.
    if (!go || go->IsDestroyed())
        return false;
    // The list is taken before the first call, so a handler switched off by an earlier one in it
    // still gets this event.
    const std::vector<I*> handlers = HandlersOn<I>(*go);
    for (I* h : handlers)
        send(*h);
    return !handlers.empty();
}

// Sends to the nearest handler at or above `go` and returns the object that took it.
template <class I, class Fn>
GameObject* ExecuteUp(GameObject* go, Fn&& send) {
    GameObject* target = FindHandlerUp<I>(go);
    Execute<I>(target, send);
    return target;
}

}  // namespace

// --------------------------------------------------------------------------------------------
// Input queue
// --------------------------------------------------------------------------------------------

void PointerRouter::PointerDown(int pointerId, const glm::vec2& screenPos) {
    queue_.push_back({Kind::Down, pointerId, screenPos, {}});
}

void PointerRouter::PointerMove(int pointerId, const glm::vec2& screenPos) {
    queue_.push_back({Kind::Move, pointerId, screenPos, {}});
}

void PointerRouter::PointerUp(int pointerId, const glm::vec2& screenPos) {
    queue_.push_back({Kind::Up, pointerId, screenPos, {}});
}

void PointerRouter::Scroll(const glm::vec2& screenPos, const glm::vec2& delta) {
    queue_.push_back({Kind::Scroll, 0, screenPos, delta});
}

void PointerRouter::Tap(const glm::vec2& screenPos, int pointerId) {
    PointerDown(pointerId, screenPos);
    PointerUp(pointerId, screenPos);
}

void PointerRouter::ProcessInput() {
    // Layout comes first so that the hit tests below use rectangles for the current screen size.
    for (Canvas* c : canvases_)
        c->RefreshLayout();
    std::vector<Queued> batch;
    // Emptying the queue first lets handlers queue new input without growing the list being
    // walked.
    batch.swap(queue_);
    // Read once per batch: an EventSystem switched by a handler takes effect from the next call.
    const bool accepting = acceptingInput();
    for (const Queued& q : batch) {
        // With input off, a press, move or scroll is dropped; a release still lets go.
        if (!accepting && q.kind != Kind::Up)
            continue;
        switch (q.kind) {
            case Kind::Down:
                Down(q.pointerId, q.position);
                break;
            case Kind::Move:
                Move(q.pointerId, q.position);
                break;
            case Kind::Up:
                Up(q.pointerId, q.position);
                break;
            case Kind::Scroll:
                ScrollAt(q.position, q.scroll);
                break;
        }
    }
}

// --------------------------------------------------------------------------------------------
// Dispatch
// --------------------------------------------------------------------------------------------

void PointerRouter::Down(int pointerId, const glm::vec2& pos) {
    if (auto it = pointers_.find(pointerId); it != pointers_.end()) {
        const glm::vec2 last = it->second.position;  // Up frees the entry
        Up(pointerId, last);                         // the release was lost; make one
    }
    Pointer p;
    p.position = p.pressPosition = pos;
    GameObject* hit = FindTopTarget(pos);
    const PointerEventData e{pointerId, pos, {}, pos, {}, hit, false};
    GameObject* pressed =
        ExecuteUp<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    // A widget that handles clicks but not presses is still remembered, so that Up can match it.
    if (!pressed)
        pressed = FindHandlerUp<IPointerClickHandler>(hit);
    p.press = pressed;
    // The drag target is looked up separately from the press target, so a button inside a scroll
    // view gives two different objects.
    p.drag = FindHandlerUp<IDragHandler>(hit);
    // Stored after the handlers have run, so IsPointerDown is still false for this pointer inside
    // OnPointerDown.
    pointers_[pointerId] = p;
}

bool PointerRouter::ShouldStartDrag(const Pointer& p, GameObject& drag) const {
    for (IDragHandler* h : HandlersOn<IDragHandler>(drag))
        if (h->dragStart() == DragStart::Immediately)
            return true;
    // Measured in a straight line from the press point, not along the path: with a threshold of
    // 10, an offset of (6, 8) is exactly 10 and starts the drag.
    return glm::distance(p.position, p.pressPosition) >= dragThreshold;
}

void PointerRouter::Move(int pointerId, const glm::vec2& pos) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end())
        return;  // no hover on a touch screen: moves without a press do nothing
    Pointer& p = it->second;
    const glm::vec2 delta = pos - p.position;
    if (delta == glm::vec2(0.0f))
        return;
    // Updated even when nothing takes the drag, because Down and Up rely on the last known
    // position.
    p.position = pos;
    GameObject* drag = p.drag.get();
    if (!drag)
        return;
    PointerEventData e{pointerId, pos, delta, p.pressPosition, {}, nullptr, p.dragging};
    if (!p.dragging && ShouldStartDrag(p, *drag)) {
        // The move that starts a drag sends OnBeginDrag and then OnDrag with the same data. Its
        // delta covers that move alone: after two moves of 6 pixels the delta is 6, though the
        // pointer is 12 from pressPosition.
        p.dragging = e.dragging = true;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        GameObject* press = p.press.get();
        if (press && press != drag) {
            // A scroll view took over from the button under the finger: no click.
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
            // Forgetting the press keeps Up from sending a second OnPointerUp.
            p.press = nullptr;
            p.eligibleForClick = false;
        }
    }
    if (p.dragging)
        Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(e); });
}

void PointerRouter::Up(int pointerId, const glm::vec2& pos) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end())
        return;
    // A release away from the last position counts as a move first, so it can start a drag and
    // cancel the click.
    if (pos != it->second.position) {
        Move(pointerId, pos);
        it = pointers_.find(pointerId);
    }
    // The entry is copied and erased before any handler runs, so the pointer already counts as up
    // inside OnPointerUp.
    const Pointer p = it->second;
    pointers_.erase(it);
    GameObject* hit = FindTopTarget(pos);
    const PointerEventData e{pointerId, pos, {}, p.pressPosition, {}, hit, p.dragging};
    if (GameObject* press = p.press.get()) {
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        // Compares the objects that handle clicks, not the graphics hit, so pressing a button's
        // label and releasing on its background still clicks. No click is sent if a different
        // object took the press.
        if (p.eligibleForClick && FindHandlerUp<IPointerClickHandler>(hit) == press)
            Execute<IPointerClickHandler>(press,
                                          [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    }
    if (p.dragging)
        Execute<IEndDragHandler>(p.drag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
}

void PointerRouter::ScrollAt(const glm::vec2& pos, const glm::vec2& delta) {
    GameObject* hit = FindTopTarget(pos);
    const PointerEventData e{0, pos, {}, pos, delta, hit, false};
    ExecuteUp<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(e); });
}

// --------------------------------------------------------------------------------------------
// Hit testing and canvases
// --------------------------------------------------------------------------------------------

std::vector<Canvas*> PointerRouter::CanvasesInDrawOrder() const {
    std::vector<Canvas*> out;
    for (Canvas* c : canvases_)
        if (!c->IsDestroyed() && c->isActiveAndEnabled())
            out.push_back(c);
    // The stable sort keeps canvases of equal sortOrder in the order they were enabled, which
    // leaves the later one on top.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return out;
}

GameObject* PointerRouter::FindTopTarget(const glm::vec2& pos) const {
    const std::vector<Canvas*> canvases = CanvasesInDrawOrder();
    // Both lists run back to front, so walking them in reverse meets the top-most graphic first.
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        const auto* caster = (*c)->GetComponent<GraphicRaycaster>();
        if (!caster || !caster->isActiveAndEnabled())
            continue;
        const std::vector<UiDrawItem> items = (*c)->DrawList();
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            const Graphic* g = item->graphic;
            if (!g->raycastTarget)
                continue;
            // An empty clip is refused by its size, whatever Contains says about points on an
            // edge.
            if (item->clipped && (item->clip.size.x <= 0.0f || item->clip.size.y <= 0.0f ||
                                  !item->clip.Contains(pos)))
                continue;
            if (g->rectTransform()->Contains(pos))
                return g->gameObject;
        }
    }
    return nullptr;
}

bool PointerRouter::IsReachable(const GameObject* widget) const {
    if (!widget)
        return false;
    const GameObject* hit = FindTopTarget(CenterOf(widget));
    // Climbs from the hit object, so a label covering its button counts as the button, but a panel
    // in front that is not its child does not.
    for (const Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        if (t->gameObject == widget)
            return true;
    return false;
}

UiRect PointerRouter::RectOf(const RectTransform* rect) {
    return rect ? rect->GetScreenRect() : UiRect{};
}

glm::vec2 PointerRouter::CenterOf(const RectTransform* rect) {
    return RectOf(rect).center();
}

glm::vec2 PointerRouter::CenterOf(const GameObject* widget) {
    const RectTransform* rect = widget ? widget->GetComponent<RectTransform>() : nullptr;
    if (widget && !rect)
        LogError("UI: '{}' has no RectTransform, so it has no place on screen", widget->name);
    return CenterOf(rect);
}

void PointerRouter::AddCanvas(Canvas* canvas) {
    // A canvas listed twice would be laid out and hit-tested twice.
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end())
        canvases_.push_back(canvas);
}

void PointerRouter::RemoveCanvas(Canvas* canvas) {
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), canvas), canvases_.end());
}

}  // namespace engine
