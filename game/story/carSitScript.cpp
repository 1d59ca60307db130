/*
 * Plays two car scenes as timed coroutines: GetIn runs from Start, GetOut from reachedFinalNow.
 * Both switch cameras, play the front-left door's clips and set the animator's enterCar flag, then
 * raise their event and drop its listeners. Missing references are stepped over, so a scene that
 * lacks a piece still runs on to its event.
 */
#include "game/story/carSitScript.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "game/core/referenceManager.h"
#include "game/story/carTapController.h"
#include "game/story/interactableObject.h"

namespace game {

carSitScript::carSitScript() {
    Expose("reachedFinalNow", &carSitScript::reachedFinalNow);
}

void carSitScript::Start() {
    if (referenceManager* hub = referenceManager::Instance(); hub && hub->instructionsPanel)
        hub->instructionsPanel->SetActive(false);
    if (fpsController)
        fpsController->SetActive(false);
    // At this speed the door is open by the next frame: she gets in without waiting for it.
    SetDoorSpeed(kInstantDoorSpeed);
    PlayDoor(carLeftOpen);
    if (officeLady) {
        officeLady->SetActive(true);
        if (carEnterPos)
            officeLady->transform()->SetPositionAndRotation(carEnterPos->position(),
                                                            carEnterPos->rotation());
    }
    if (firstCam)
        firstCam->SetActive(true);
    if (thirdPerson)
        thirdPerson->SetActive(false);
    if (thirdPersonCam)
        thirdPersonCam->SetActive(false);
    StartCoroutine(GetIn());
}

// Counted from the start of the routine, the enterCar flag is set at 1 s, the door begins to close
// at 2 s, and at 4 s the view moves inside and sitEvent is raised.
engine::Routine carSitScript::GetIn() {
    co_await engine::wait_seconds(1.0);
    // Start left the door at 100 times its normal speed; without this reset the closing clip would
    // run that fast as well.
    SetDoorSpeed(1.0f);
    if (officeLadyAnim)
        officeLadyAnim->SetBool("enterCar", true);
    co_await engine::wait_seconds(1.0);
    PlayDoor(carLeftClose);
    if (carrLeftAnimation)
        if (auto* door = carrLeftAnimation->GetComponent<interactableObject>()) {
            // PlayDoor moved this door without going through its interactableObject, so the flags
            // are cleared by hand. With action still set, CloseAllDoors would close the door a
            // second time if it is listed there.
            door->triggered = false;
            door->action = false;
        }
    co_await engine::wait_seconds(2.0);
    if (sitCam)
        sitCam->SetActive(true);
    if (firstCam)
        firstCam->SetActive(false);
    CloseAllDoors();
}

void carSitScript::CloseAllDoors() {
    bool fired = false;
    // The flag limits the event to one raise per call. With four doors listed, the first pass
    // raises it before that door is handled, and the three later passes and the final call return
    // early.
    const auto fireOnce = [&] {
        if (fired)
            return;
        fired = true;
        sitEvent.Invoke();
        sitEvent.RemoveAllListeners();
    };
    for (engine::GameObject* door : allCarDoors) {
        fireOnce();
        if (!door)
            continue;
        // A door whose action flag is clear is left alone, as is one without an
        // interactableObject.
        if (auto* item = door->GetComponent<interactableObject>(); item && item->action)
            item->CloseDoor();
    }
    // A car with no doors listed still gets the journey going.
    fireOnce();
}

void carSitScript::reachedFinalNow() {
    if (carTapController* car = carTapController::Instance(); car && car->carTapButton)
        car->carTapButton->SetActive(false);
    StartCoroutine(GetOut());
}

// Counted from the call, the door opens at 1 s and enterCar is cleared at 2 s; the last two waits
// add 4.5 s, which puts reachedEvent at 6.5 s.
engine::Routine carSitScript::GetOut() {
    co_await engine::wait_seconds(1.0);
    if (officeLady)
        officeLady->SetActive(true);
    SetDoorSpeed(1.0f);
    PlayDoor(carLeftOpen);
    if (sitCam)
        sitCam->SetActive(false);
    if (firstCam)
        firstCam->SetActive(true);
    if (thirdPerson)
        thirdPerson->SetActive(false);
    if (thirdPersonCam)
        thirdPersonCam->SetActive(false);
    co_await engine::wait_seconds(1.0);
    if (officeLadyAnim)
        officeLadyAnim->SetBool("enterCar", false);
    co_await engine::wait_seconds(3.5);
    co_await engine::wait_seconds(1.0);
    reachedEvent.Invoke();
    // Listeners are dropped after the raise, so if the scene runs again, those already called are
    // not called twice.
    reachedEvent.RemoveAllListeners();
}

void carSitScript::PlayDoor(const engine::AnimationClipPtr& clip) {
    if (!carrLeftAnimation || !clip)
        return;
    // Clips are looked up by name and added only when the player has no such state, so repeated
    // plays do not add the clip again.
    if (!carrLeftAnimation->GetState(clip->name))
        carrLeftAnimation->AddClip(clip);
    carrLeftAnimation->Play(clip->name);
}

void carSitScript::SetDoorSpeed(float speed) {
    if (!carrLeftAnimation)
        return;
    // Both clips join the player first, so the speed reaches them too.
    for (const engine::AnimationClipPtr& clip : {carLeftOpen, carLeftClose})
        if (clip && !carrLeftAnimation->GetState(clip->name))
            carrLeftAnimation->AddClip(clip);
    // Applies to every state the player holds, not just the two door clips, and stays in force
    // until the next call.
    for (const auto& state : carrLeftAnimation->states())
        state->speed = speed;
}

void carSitScript::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("firstCam", firstCam);
    v.Required("sitCam", sitCam);
    v.Required("officeLady", officeLady);
    v.Required("thirdPerson", thirdPerson);
    v.Required("thirdPersonCam", thirdPersonCam);
    v.Required("fpsController", fpsController);
    v.Required("carEnterPos", carEnterPos);
    v.Required("carrLeftAnimation", carrLeftAnimation);
    v.Optional("officeLadyAnim", officeLadyAnim);
    v.RequiredAll("allCarDoors", allCarDoors);
}

}  // namespace game
