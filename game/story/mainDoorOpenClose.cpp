/*
 * Toggles the main door between two clips on a ray click and closes it again on a timer. doorFunc
 * consumes the click, plays a clip and keeps open in step, while AutoClose does the delayed
 * closing.
 */
#include "game/story/mainDoorOpenClose.h"

#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "game/core/referenceManager.h"
#include "game/story/raycastModule.h"

namespace game {

mainDoorOpenClose::mainDoorOpenClose() {
    Expose("doorFunc", &mainDoorOpenClose::doorFunc);
}

// Out of line so the class's vtable has one home.
mainDoorOpenClose::~mainDoorOpenClose() = default;

void mainDoorOpenClose::Start() {
    Resolve();
}

void mainDoorOpenClose::Resolve() {
    if (!animCtrl)
        animCtrl = GetComponent<engine::Animation>();
    // Fills in only what is unset. doorFunc calls this again, so a hub that was not there at Start
    // is still found.
    if (!_rayCast)
        if (referenceManager* hub = referenceManager::Instance(); hub && hub->thirdPersonCam)
            _rayCast = hub->thirdPersonCam->GetComponent<raycastModule>();
}

void mainDoorOpenClose::doorFunc() {
    Resolve();
    if (locked || !_rayCast || !_rayCast->clicked)
        return;
    _rayCast->clicked = false;
    if (!open) {
        PlayClip(openAnimation);
        autoCloseRoutine.Stop();
        autoCloseRoutine = StartCoroutine(AutoClose());
        open = true;
    } else {
        // Closing by hand at 2 s cancels the close due at 3.5 s, which could otherwise cut short a
        // later opening.
        autoCloseRoutine.Stop();
        PlayClip(closeAnimation);
        open = false;
    }
}

engine::Routine mainDoorOpenClose::AutoClose() {
    co_await engine::wait_seconds(kAutoCloseSeconds);
    if (locked) {
        StopAllCoroutines();
        co_return;
    }
    PlayClip(closeAnimation);
    open = false;
}

void mainDoorOpenClose::PlayClip(const engine::AnimationClipPtr& clip) {
    if (!animCtrl || !clip)
        return;
    if (!animCtrl->GetState(clip->name))
        animCtrl->AddClip(clip);
    animCtrl->Play(clip->name);
}

}  // namespace game
