// interactableObject: an item with two animations, such as a fridge or cupboard door.
//
// The first use opens it (first clip) and schedules it to go back by itself after
// `doorAutoCloseTime` seconds; the second use closes it early (second clip). The close
// scheduled by the first opening is not cancelled by an early close, so an item opened again
// before it fires still goes back at the time the first opening set. Each event list fires at
// most once in the item's life: after it has fired it is dropped, and listeners added later
// are never called.
#pragma once

#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/animation/AnimationClip.h"

namespace engine {
class Animation;
}  // namespace engine

namespace game {

class raycastModule;

class interactableObject final : public engine::Behaviour {
public:
    engine::Animation* interactCtrl = nullptr;  // the clip player on this object, from Start
    engine::AnimationClipPtr firstAnim;         // open
    engine::AnimationClipPtr secondAnim;        // close
    raycastModule* _rayCast = nullptr;          // whose pending press this item takes
    bool interacted = false;                    // presses are ignored while set
    bool triggered = false;                     // false: closed, true: open
    bool action = false;                        // open after a use; level scripts read it
    int doorAutoCloseTime = 5;                  // seconds after opening until it goes back
    engine::EventList _firstEvent;
    engine::EventList _secondEvent;

    interactableObject();

    void Start() override;

    // The ray's press: opens a closed item, closes an open one.
    void performAction();
    // Puts an open item back without firing the second event; cancels pending closes.
    void CloseDoor();
    // The same as CloseDoor().
    void closeDoor();

    // True once that list has fired and was dropped.
    bool firstEventDropped() const { return firstDropped_; }
    bool secondEventDropped() const { return secondDropped_; }

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    void Play(const engine::AnimationClipPtr& clip);
    // Raises `list` unless it was dropped, then drops it.
    static void FireOnce(engine::EventList& list, bool& dropped);

    bool firstDropped_ = false;
    bool secondDropped_ = false;
};

}  // namespace game
