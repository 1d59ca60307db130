#include "app/bot/Fingers.h"

#include "engine/GameObject.h"
#include "engine/controllers/ControllerHooks.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"

namespace app {

namespace {

using engine::GameObject;
using engine::PointerRouter;

// A look thumb lands again near the middle once it would pass this share of the way to an edge.
constexpr float kLookRoom = 0.8f;
constexpr int kGrid = 8;
// Look presses between checks that the thumb's landing point is still free.
constexpr int kHomeRecheck = 30;

bool LandsOn(const PointerRouter& router, const GameObject* widget, const glm::vec2& p) {
    const GameObject* hit = router.FindTopTarget(p);
    for (const engine::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        if (t->gameObject == widget)
            return true;
    return false;
}

engine::UiRect RectOf(const GameObject* widget) {
    return PointerRouter::RectOf(widget ? widget->GetComponent<engine::RectTransform>() : nullptr);
}

}  // namespace

std::optional<glm::vec2> TouchPoint(const PointerRouter& router, const GameObject* widget) {
    if (!widget || !widget->GetComponent<engine::RectTransform>())
        return std::nullopt;
    const engine::UiRect rect = RectOf(widget);
    const glm::vec2 centre = rect.center();
    if (LandsOn(router, widget, centre))
        return centre;
    // Something covers the middle (a button over the look area): the free point nearest it.
    std::optional<glm::vec2> best;
    for (int i = 0; i < kGrid; ++i)
        for (int j = 0; j < kGrid; ++j) {
            const glm::vec2 p =
                rect.min + rect.size * glm::vec2((static_cast<float>(i) + 0.5f) / kGrid,
                                                 (static_cast<float>(j) + 0.5f) / kGrid);
            if ((!best || glm::distance(p, centre) < glm::distance(*best, centre)) &&
                LandsOn(router, widget, p))
                best = p;
        }
    return best;
}

void Fingers::Look(GameObject* area, const glm::vec2& pixels) {
    if (look_.down && look_.on.get() != area)
        Lift(look_, kLookFinger);
    if (!area)
        return;
    if (!look_.down) {
        PressLook(area);
        return;
    }
    if (pixels == glm::vec2(0.0f))
        return;
    const glm::vec2 next = look_.at + pixels;
    const engine::UiRect rect = RectOf(area);
    const glm::vec2 reach = rect.size * 0.5f * kLookRoom;
    const glm::vec2 off = glm::abs(next - rect.center());
    if (off.x > reach.x || off.y > reach.y) {
        // Out of room: lift and land again; the drag resumes next frame.
        Lift(look_, kLookFinger);
        PressLook(area);
        return;
    }
    router_.PointerMove(kLookFinger, next);
    look_.at = next;
}

void Fingers::PressLook(GameObject* area) {
    // Finding a free point asks the router to lay out the canvases, so the point found is
    // reused for a while; a button shown over it meanwhile would take one press at most.
    if (lookHomeOf_.get() != area || ++lookPresses_ % kHomeRecheck == 0) {
        lookHome_ = TouchPoint(router_, area);
        lookHomeOf_ = area;
    }
    if (!lookHome_)
        return;
    router_.PointerDown(kLookFinger, *lookHome_);
    look_ = {true, *lookHome_, area};
}

void Fingers::Walk(GameObject* stick, const glm::vec2& tilt) {
    if (stick_.down && stick_.on.get() != stick)
        Lift(stick_, kStickFinger);
    if (!stick || glm::length(tilt) < 1e-3f) {
        Lift(stick_, kStickFinger);
        return;
    }
    const engine::UiRect rect = RectOf(stick);
    const glm::vec2 p = rect.center() + engine::CapLength(tilt) * rect.size * 0.5f;
    if (!stick_.down) {
        router_.PointerDown(kStickFinger, p);
        stick_ = {true, p, stick};
    } else if (p != stick_.at) {
        router_.PointerMove(kStickFinger, p);
        stick_.at = p;
    }
}

bool Fingers::Tap(const GameObject* widget) {
    if (!router_.IsReachable(widget))
        return false;
    router_.Tap(PointerRouter::CenterOf(widget), kTapFinger);
    return true;
}

bool Fingers::Hold(GameObject* widget) {
    if (hold_.down && hold_.on.get() == widget)
        return true;
    Lift(hold_, kHoldFinger);
    if (!widget || !router_.IsReachable(widget))
        return false;
    const glm::vec2 at = PointerRouter::CenterOf(widget);
    router_.PointerDown(kHoldFinger, at);
    hold_ = {true, at, widget};
    return true;
}

void Fingers::LiftAll() {
    Lift(look_, kLookFinger);
    Lift(stick_, kStickFinger);
    Lift(hold_, kHoldFinger);
}

void Fingers::Lift(Thumb& thumb, int id) {
    if (thumb.down)
        router_.PointerUp(id, thumb.at);
    thumb = Thumb{};
}

}  // namespace app
