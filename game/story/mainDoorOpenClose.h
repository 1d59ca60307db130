// mainDoorOpenClose: the house's main door.
//
// Works like a room door without sound, glow or open action, and closes by itself after
// 3.5 s. The level bootstrap locks it in levels where it stays shut; a door locked while open
// stays open when its automatic close comes due, which is how a level keeps it open (unlock,
// set the ray's press, doorFunc, lock again).
#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/animation/AnimationClip.h"

namespace engine {
class Animation;
}

namespace game {

class raycastModule;

class mainDoorOpenClose : public engine::Behaviour {
public:
    static constexpr double kAutoCloseSeconds = 3.5;

    bool locked = false;                    // presses are ignored while set
    bool open = false;                      // current state
    engine::Animation* animCtrl = nullptr;  // the door's clip player; found at start when unset
    raycastModule* _rayCast = nullptr;      // set in the scene; the hub camera's ray when unset
    engine::AnimationClipPtr openAnimation;
    engine::AnimationClipPtr closeAnimation;
    engine::RoutineHandle autoCloseRoutine;  // the pending automatic close

    mainDoorOpenClose();
    ~mainDoorOpenClose() override;

    void Start() override;

    // The action button on the door.
    void doorFunc();

private:
    engine::Routine AutoClose();
    void Resolve();
    void PlayClip(const engine::AnimationClipPtr& clip);
};

}  // namespace game
