// doorOpenClose: a room door (also the trash-bin lid and the oven door) the action button
// opens and closes.
//
// A press counts only when the interaction ray holds a pending press (`clicked`), which it
// uses up; a locked door ignores presses. Opening plays the open clip, takes the glow off,
// plays the door sound, runs a registered one-shot open action a second later and closes the
// door by itself after six seconds unless a press closes it first.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/animation/AnimationClip.h"

namespace engine {
class Animation;
}

namespace game {

class raycastModule;

class doorOpenClose final : public engine::Behaviour {
public:
    static constexpr double kAutoCloseSeconds = 6.0;
    static constexpr double kOpenActionDelay = 1.0;

    bool locked = false;                    // presses are ignored while set
    bool open = false;                      // current state
    engine::Animation* animCtrl = nullptr;  // the door's clip player; found at start when unset
    raycastModule* _rayCast = nullptr;      // the hub camera's ray; found at start when unset
    engine::AnimationClipPtr openAnimation;
    engine::AnimationClipPtr closeAnimation;
    engine::RoutineHandle autoCloseRoutine;  // the pending automatic close
    std::function<void()> onDoorOpenAction;  // one-shot, after opening the door named objectName
    std::string objectName;

    doorOpenClose();

    void Start() override;

    // The action button on this door.
    void doorFunc();
    // Registers `action` to run once, a second after the door called `doorName` is opened.
    void SetDoorOpenAction(std::function<void()> action, std::string doorName);
    // Runs the registered action if it is meant for this door, then forgets it.
    void DoorOpenAction();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    engine::Routine AutoClose();
    void Resolve();
    void PlayClip(const engine::AnimationClipPtr& clip);
};

}  // namespace game
