/*
 * Turns a pending ray press into opening or closing a door. doorFunc reads the open flag to choose
 * the branch, and an opening starts two timers: the registered action at 1 s and the automatic
 * close at 6 s. Both closing paths play the same clip and clear the flag.
 */
#include "game/story/doorOpenClose.h"

#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "game/audio/Main_Audio.h"
#include "game/core/referenceManager.h"
#include "game/interaction/GlowingMaterial_Setting_WW.h"
#include "game/story/raycastModule.h"

namespace game {

doorOpenClose::doorOpenClose() {
    Expose("doorFunc", &doorOpenClose::doorFunc);
    Expose("DoorOpenAction", &doorOpenClose::DoorOpenAction);
}

void doorOpenClose::Start() {
    Resolve();
}

// Fills just the pointers that are still null, so it can run on each press and pick up a hub that
// was not there at start.
void doorOpenClose::Resolve() {
    if (!animCtrl)
        animCtrl = GetComponent<engine::Animation>();
    if (!_rayCast)
        if (referenceManager* hub = referenceManager::Instance(); hub && hub->thirdPersonCam)
            _rayCast = hub->thirdPersonCam->GetComponent<raycastModule>();
}

void doorOpenClose::doorFunc() {
    Resolve();
    if (locked || !_rayCast || !_rayCast->clicked)
        return;
    // The press is used up here, so one press cannot toggle the door twice.
    _rayCast->clicked = false;
    Main_Audio* audio = Main_Audio::Instance();
    if (!open) {
        PlayClip(openAnimation);
        if (auto* glow = GetComponent<GlowingMaterial_Setting_WW>(); glow && glow->IsGlowing)
            glow->Remove_Glowing();
        // The clips are named the other way round: opening plays the one held as doorClose.
        if (audio)
            audio->doorCloseSound();
        Invoke("DoorOpenAction", kOpenActionDelay);
        // Stopping the old routine before storing the new one leaves one automatic close pending.
        autoCloseRoutine.Stop();
        autoCloseRoutine = StartCoroutine(AutoClose());
        open = true;
    } else {
        if (audio)
            audio->doorOpenSound();
        // Without this stop, the timer would play the closing clip again on a door the player had
        // already closed.
        autoCloseRoutine.Stop();
        PlayClip(closeAnimation);
        open = false;
    }
}

void doorOpenClose::SetDoorOpenAction(std::function<void()> action, std::string doorName) {
    onDoorOpenAction = std::move(action);
    objectName = std::move(doorName);
}

void doorOpenClose::DoorOpenAction() {
    // A name mismatch leaves the action registered, waiting for the right door.
    if (!onDoorOpenAction || objectName != name())
        return;
    // Forgotten before it runs, so an action that registers another keeps the new one.
    std::function<void()> action = std::move(onDoorOpenAction);
    onDoorOpenAction = nullptr;
    objectName.clear();
    action();
}

engine::Routine doorOpenClose::AutoClose() {
    co_await engine::wait_seconds(kAutoCloseSeconds);
    PlayClip(closeAnimation);
    open = false;
}

void doorOpenClose::PlayClip(const engine::AnimationClipPtr& clip) {
    if (!animCtrl || !clip)
        return;
    // The clip is added on first use only; later plays find its state by name.
    if (!animCtrl->GetState(clip->name))
        animCtrl->AddClip(clip);
    animCtrl->Play(clip->name);
}

void doorOpenClose::VisitReferences(engine::ReferenceVisitor& v) {
    v.Visit("openAnimation", openAnimation != nullptr, false);
    v.Visit("closeAnimation", closeAnimation != nullptr, false);
}

}  // namespace game
