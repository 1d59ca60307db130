// PointerRouter: turns raw pointer input into UI events (the world's one UI input system).
//
// The frontend (mouse and touches), the input replayer, the bot and tests feed it pointer
// events in screen pixels (origin bottom-left, as Camera uses). They are queued and
// dispatched in the frame's input phase, in the order they came, before Update; an event
// queued while dispatching waits for the next frame. Each pointer id is a separate finger.
//
// Hit testing looks at the canvases that draw and have an enabled GraphicRaycaster, the
// highest sortOrder first, and within a canvas at its graphics from front to back (see
// Canvas::DrawList); the first enabled raycastTarget graphic that contains the point (and the
// clip of any RectMask above it) is hit, and events go to it or its nearest parent that
// handles them (see PointerEvents.h). A pointer pressed twice without a release is released
// first at its last position.
//
// Tap queues a press and a release at the same point, so both are dispatched in the next
// input phase: one frame, one click. To hold or drag, call PointerDown / PointerMove /
// PointerUp in separate frames.
#pragma once

#include <glm/glm.hpp>
#include <map>
#include <vector>

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;
class RectTransform;

class PointerRouter final : public EngineSystem {
public:
    // Pixels a pointer travels before a threshold drag starts.
    float dragThreshold = 10.0f;

    // --- input (queued until the next input phase)
    // A finger touches (or the mouse button goes down) at a point.
    void PointerDown(int pointerId, const glm::vec2& screenPos);
    // A pressed pointer moves; moves of a pointer that is not down are ignored (no hover).
    void PointerMove(int pointerId, const glm::vec2& screenPos);
    // A pressed pointer lifts, at a point (moving there first if it is not there yet).
    void PointerUp(int pointerId, const glm::vec2& screenPos);
    // The mouse wheel turns by `delta` steps (y > 0 away from the player) over a point.
    void Scroll(const glm::vec2& screenPos, const glm::vec2& delta);
    // A press and release at one point, both in the next input phase.
    void Tap(const glm::vec2& screenPos, int pointerId = 0);
    // Events waiting for the next input phase.
    size_t pendingEvents() const { return queue_.size(); }

    // --- queries (at once)
    // The object whose graphic catches a touch at this point, or nullptr.
    GameObject* FindTopTarget(const glm::vec2& screenPos) const;
    // True if a tap at the widget's centre would land on it (or one of its children).
    bool IsReachable(const GameObject* widget) const;
    // Where a widget is drawn, in screen pixels (an empty rect for nullptr).
    static UiRect RectOf(const RectTransform* rect);
    // The centre of where a widget is drawn (of its RectTransform), in screen pixels.
    static glm::vec2 CenterOf(const RectTransform* rect);
    static glm::vec2 CenterOf(const GameObject* widget);
    // True between a pointer's dispatched press and its release.
    bool IsPointerDown(int pointerId) const { return pointers_.count(pointerId) > 0; }
    // The canvases that draw, back to front.
    std::vector<Canvas*> CanvasesInDrawOrder() const;

    // Input phase: lays out the canvases, then dispatches the queued events.
    void ProcessInput() override;

    // Whether presses are dispatched: always in a scene without an EventSystem, else only while
    // one is on. Releases of fingers already down are always dispatched.
    bool acceptingInput() const { return liveEventSystems_ == 0 || eventSystems_ > 0; }
    // Used by EventSystem when it is made or destroyed, and when it goes on or off.
    void EventSystemLives(bool alive) { liveEventSystems_ += alive ? 1 : -1; }
    void EventSystemOn(bool on) { eventSystems_ += on ? 1 : -1; }

    // Used by Canvas when it starts or stops drawing.
    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);

private:
    enum class Kind { Down, Move, Up, Scroll };
    struct Queued {
        Kind kind;
        int pointerId;
        glm::vec2 position;
        glm::vec2 scroll;
    };
    struct Pointer {
        glm::vec2 position{0.0f};
        glm::vec2 pressPosition{0.0f};
        Ref<GameObject> press;  // the object that took the press (gets up and click)
        Ref<GameObject> drag;   // the object that takes the drag
        bool dragging = false;
        bool eligibleForClick = true;
    };

    void Down(int pointerId, const glm::vec2& pos);
    void Move(int pointerId, const glm::vec2& pos);
    void Up(int pointerId, const glm::vec2& pos);
    void ScrollAt(const glm::vec2& pos, const glm::vec2& delta);
    bool ShouldStartDrag(const Pointer& p, GameObject& drag) const;

    std::vector<Queued> queue_;
    std::map<int, Pointer> pointers_;
    std::vector<Canvas*> canvases_;  // enabled root canvases, in the order they were enabled
    int eventSystems_ = 0;           // on
    int liveEventSystems_ = 0;       // made and not yet destroyed
};

}  // namespace engine
