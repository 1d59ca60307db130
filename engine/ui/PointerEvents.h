// Pointer events: what the pointer router tells UI components about touches and the mouse.
//
// A component takes part by deriving from the handler interfaces it needs. The router sends an
// event to the object under the pointer, or else to its nearest parent with an enabled handler
// of that kind; every such handler on that object gets it. For one pointer:
//   down   OnPointerDown on the handler above the hit object; that object is "pressed".
//   move   once a drag starts (after the pointer travels the drag threshold, or at the first
//          move for handlers that ask for it) OnBeginDrag, then OnDrag on every move, on the
//          drag handler above the object first pressed. A drag that starts on a different
//          object than the pressed one (a scroll view behind a button) releases the press and
//          cancels its click.
//   up     OnPointerUp on the pressed object; OnPointerClick on it if the pointer is released
//          over the same object; OnEndDrag if a drag was running.
//   scroll OnScroll on the scroll handler above the object under the pointer.
// Pointers are independent: a thumb on the stick and another on the look area each have
// their own pressed and dragged objects.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};       // screen pixels, origin bottom-left
    glm::vec2 delta{0.0f};          // since this pointer's previous event
    glm::vec2 pressPosition{0.0f};  // where it went down
    glm::vec2 scrollDelta{0.0f};    // wheel steps (scroll events only)
    GameObject* hit = nullptr;      // the graphic's object under it (not set on moves)
    bool dragging = false;
};

// When a drag handler wants its drag to start.
enum class DragStart : std::uint8_t { AfterThreshold, Immediately };

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& e) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& e) = 0;
    // Sticks and look areas follow the finger at once; scroll views wait for the threshold
    // so that a tap on a button inside them stays a tap.
    virtual DragStart dragStart() const { return DragStart::AfterThreshold; }
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& e) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& e) = 0;
};

}  // namespace engine
