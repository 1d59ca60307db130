/*
 * Runs the first morning: waking, washing at the basin, then picking up brush and paste and
 * brushing the teeth. Awake copies the hub's objects into fields that the later stages share, and
 * Start leads into Wake_Up, which arms the basin checkpoint. From there each step method is
 * reached through a listener set by the stage before it and hands its timed part to a routine,
 * until Brush_Teeth calls Success(). Sound and tutorial are optional and are skipped when their
 * managers are absent, while a missing scene object stops the chain.
 */
#include "game/story/Level1_Start.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/controllers/ThirdPersonCamera.h"
#include "engine/ui/Image.h"
#include "game/audio/Main_Audio.h"
#include "game/core/referenceManager.h"
#include "game/tutorial/TutorialReferenceManager.h"

namespace game {

Level1_Start::Level1_Start() {
    Objective_Count = 3;  // one per instruction
    Expose("Step_01_Wash_Basin_Reached", &Level1_Start::Step_01_Wash_Basin_Reached);
    Expose("Step_02_Toothbrush_Picked", &Level1_Start::Step_02_Toothbrush_Picked);
    Expose("Step_03_Toothpaste_Picked", &Level1_Start::Step_03_Toothpaste_Picked);
}

// With no hub the copied fields stay null, and the later stages have to find that out for
// themselves.
void Level1_Start::Awake() {
    referenceManager* hub = Hub();
    if (!hub)
        return;
    thirdPerson = hub->thirdPerson;
    thirdPersonCam = hub->thirdPersonCam;
    washAram = hub->washAram;
    ToothPaste = hub->ToothPaste;
    TeethBrush = hub->TeethBrush;
    BrushLadyHand = hub->BrushLadyHand;
    pasteLadyHand = hub->pasteLadyHand;
    toothPasteTHand = hub->toothPasteTHand;
    BrushTHand = hub->BrushTHand;
    Level1Aram = hub->Level1Aram;
    bedRoomDoor = hub->bedRoomDoor;
}

// The texts come from the level object and may be too few: with two entries, k = 2 gives the empty
// string. That string is static, so the returned reference stays valid.
const std::string& Level1_Start::Instruction(std::size_t k) const {
    static const std::string none;
    return k < instructions.size() ? instructions[k] : none;
}

engine::Animator* Level1_Start::Arms() const {
    return Level1Aram ? Level1Aram->GetComponentInChildren<engine::Animator>(true) : nullptr;
}

void Level1_Start::Start() {
    if (!Body_And_Camera(true))
        return;
    if (!momPos)
        return (void)Missing("momPos");
    // This copies the local position, so the body lands on momPos only if both have matching
    // parents. Wash_Face uses world positions instead.
    thirdPerson->transform()->SetLocalPosition(momPos->localPosition());
    StartCoroutine(Wake_Up());
}

engine::Routine Level1_Start::Wake_Up() {
    if (!Controls(false) || !Switch(sleepLadyDown, true))
        co_return;
    // The waking scene is already on for this short moment before the player's body and camera go
    // off.
    co_await engine::wait_seconds(0.05);
    if (!Body_And_Camera(false))
        co_return;
    co_await engine::wait_seconds(4.0);
    if (!Controls(true) || !Body_And_Camera(true) || !Switch(sleepLadyDown, false))
        co_return;
    if (!Text(Instruction(0)) ||
        !Checkpoint(checkPoint, Next(&Level1_Start::Step_01_Wash_Basin_Reached)) ||
        !Switch(footSteps, true))
        co_return;
    // The angles become yaw 21 and pitch 90 - 72 = 18 degrees. A camera without this component
    // keeps its own angles and the level goes on.
    if (auto* orbit = thirdPersonCam->GetComponent<engine::ThirdPersonCamera>()) {
        orbit->yaw = Start_Orbit_Horizontal;
        // The orbit's vertical angle counts from straight up; the rig's pitch from level.
        orbit->pitch = 90.0f - Start_Orbit_Vertical;
    }
    // Started as a routine of its own, so its long wait does not hold up the checkpoint armed
    // above.
    StartCoroutine(Tutorial());
}

engine::Routine Level1_Start::Tutorial() {
    TutorialReferenceManager* tutorial = TutorialReferenceManager::Instance();
    if (!tutorial)
        co_return;
    if (tutorial->tutorialPanel)
        tutorial->tutorialPanel->SetActive(true);
    if (tutorial->joyStickMovementTutorial)
        tutorial->joyStickMovementTutorial->SetActive(true);
    // With raycastTarget off the image no longer catches touches, which can then reach what lies
    // behind it.
    if (tutorial->lookAroundMovementLock)
        tutorial->lookAroundMovementLock->raycastTarget = false;
    co_await engine::wait_seconds(Tutorial_Seconds);
}

void Level1_Start::Step_01_Wash_Basin_Reached() {
    if (!Controls(false) || !Switch(washAram, true) || !Switch(thirdPersonCam, false))
        return;
    StartCoroutine(Wash_Face());
}

engine::Routine Level1_Start::Wash_Face() {
    Main_Audio* audio = Main_Audio::Instance();
    if (audio)
        audio->washingSoundPlay();
    engine::Animator* arms = Arms();
    if (!arms) {
        Missing("the animator of Level1Aram");
        co_return;
    }
    arms->SetBool("facewash", true);
    if (!Panel_Off())
        co_return;
    co_await engine::wait_seconds(11.0);
    if (audio)
        audio->washingSoundStop();
    arms->SetBool("facewash", false);
    if (!afterWashPos || !thirdPerson || !thirdPersonCam) {
        Missing(afterWashPos ? "the player's body and camera" : "afterWashPos");
        co_return;
    }
    // The body gets only the position and the camera only the rotation. Both are set while the
    // camera is still off from Step_01, so the jump is not seen through it.
    thirdPerson->transform()->SetPosition(afterWashPos->position());
    thirdPersonCam->transform()->SetRotation(afterWashPos->rotation());
    if (!Switch(thirdPersonCam, true) || !Controls(true) || !Switch(washAram, false))
        co_return;
    if (!Arm(Arm_Kind::Pickable, TeethBrush, Next(&Level1_Start::Step_02_Toothbrush_Picked)) ||
        !Text(Instruction(1)))
        co_return;
    Switch(footSteps, false);
}

void Level1_Start::Step_02_Toothbrush_Picked() {
    // The instruction for the toothpaste shows at once, but the toothpaste can be picked only a
    // second later, when Offer_Toothpaste arms it.
    if (!Disarm(TeethBrush) || !Text(Instruction(2)))
        return;
    StartCoroutine(Offer_Toothpaste());
}

engine::Routine Level1_Start::Offer_Toothpaste() {
    co_await engine::wait_seconds(1.0);
    Arm(Arm_Kind::Pickable, ToothPaste, Next(&Level1_Start::Step_03_Toothpaste_Picked));
}

void Level1_Start::Step_03_Toothpaste_Picked() {
    if (!Glow(ToothPaste, false))
        return;
    StartCoroutine(Brush_Teeth());
}

engine::Routine Level1_Start::Brush_Teeth() {
    if (!Controls(false) || !Switch(toothPasteTHand, true) || !Switch(BrushTHand, true))
        co_return;
    co_await engine::wait_seconds(1.0);
    // The hub is asked for again because the class keeps no pointer to it and homeLady is not
    // among the fields copied in Awake.
    referenceManager* hub = Hub();
    if (!hub)
        co_return;
    if (!hub->homeLady || !ladyPos) {
        Missing(hub->homeLady ? "ladyPos" : "referenceManager.homeLady");
        co_return;
    }
    // She is moved before she is switched on, so she first appears at ladyPos.
    hub->homeLady->transform()->SetPosition(ladyPos->position());
    hub->homeLady->SetActive(true);
    if (auto* lady = hub->homeLady->GetComponentInChildren<engine::Animator>(true))
        lady->SetBool("brushing", true);
    if (!Switch(washroomCam, true) || !Body_And_Camera(false))
        co_return;
    co_await engine::wait_seconds(2.0);
    Main_Audio* audio = Main_Audio::Instance();
    if (audio)
        audio->teethBrushingPlay();
    co_await engine::wait_seconds(5.0);
    if (audio)
        audio->teethBrushingStop();
    Success();
}

void Level1_Start::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("momPos", momPos);
    v.Required("ladyPos", ladyPos);
    v.Required("afterWashPos", afterWashPos);
    v.Required("sleepLadyDown", sleepLadyDown);
    v.Required("checkPoint", checkPoint);
    v.Required("washroomCam", washroomCam);
    v.Required("footSteps", footSteps);
    // The list counts as filled only with exactly three entries, which match Instruction(0) to
    // Instruction(2).
    v.Visit("instructions", instructions.size() == 3, false);
}

}  // namespace game
