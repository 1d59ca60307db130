/*
 * Drives a car along the navigation mesh while a button is held. The two button methods only set
 * tapped; Update acts on it each frame, giving the agent full speed and a destination while it is
 * set, and otherwise starting SlowDown unless that routine is already running. tempBool marks the
 * routine as running, and a new press stops it. startingCar sets up cameras, button and a resting
 * agent for the drive.
 */
#include "game/story/carTapController.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/ui/Text.h"
#include "game/core/Singleton.h"
#include "game/core/referenceManager.h"
#include "game/story/interactableObject.h"

namespace game {

engine::Ref<carTapController> carTapController::instance;

carTapController::carTapController() {
    Expose("tapButtonDown", &carTapController::tapButtonDown);
    Expose("taButtonUp", &carTapController::taButtonUp);
    Expose("startingCar", &carTapController::startingCar);
}

carTapController* carTapController::Instance() {
    return LazyInstance(instance);
}

void carTapController::OnEnable() {
    if (LeftFDoor)
        LeftFDoor->CloseDoor();
    if (RightFDoor)
        RightFDoor->CloseDoor();
    if (referenceManager* hub = referenceManager::Instance()) {
        if (hub->dialogueText)
            hub->dialogueText->text = kDriveText;
        if (hub->instructionsPanel)
            hub->instructionsPanel->SetActive(true);
    }
}

void carTapController::Update() {
    engine::NavMeshAgent* agent = Agent();
    if (!agent)
        return;
    if (tapped) {
        // A press during the slow-down has to stop the routine, or it would go on taking 1 off the
        // speed set below at every beat.
        if (tempBool) {
            slowDown_.Stop();
            tempBool = false;
        }
        agent->speed = kDriveSpeed;
        agent->SetEnabled(true);
        if (firstWayPoint)
            agent->SetDestination(firstWayPoint->position());
    } else if (!tempBool) {
        // Set before the routine starts, so the following frames with the button up do not start a
        // second one beside it.
        tempBool = true;
        slowDown_ = StartCoroutine(SlowDown());
    }
}

engine::Routine carTapController::SlowDown() {
    // Steps on a fixed 0.3 s beat from the release, so frame rounding never adds up.
    double due = engine::Time::time();
    while (true) {
        due += kSlowDownStep;
        // Waiting for the time left until due absorbs lateness: if one step wakes 0.02 s late, the
        // next wait is 0.28 s instead of 0.3.
        co_await engine::wait_seconds(due - engine::Time::time());
        engine::NavMeshAgent* agent = Agent();
        if (!agent)
            break;
        // From a speed of 3 the beats give 2, 1 and 0; the third one switches the agent off, about
        // 0.9 s after the start.
        agent->speed -= 1.0f;
        if (agent->speed > 0.0f)
            continue;
        agent->SetEnabled(false);
        break;
    }
    // Both ways out of the loop come through here. Left set, the flag would keep Update from
    // starting another slow-down until a press cleared it.
    tempBool = false;
}

void carTapController::tapButtonDown() {
    tapped = true;
}

void carTapController::taButtonUp() {
    tapped = false;
}

void carTapController::startingCar() {
    if (followCam)
        followCam->SetActive(true);
    if (thirdPersonCam)
        thirdPersonCam->SetActive(false);
    if (fpsController)
        fpsController->SetActive(false);
    if (carTapButton)
        carTapButton->SetActive(true);
    // The agent rests until Update finds tapped set and enables it again.
    if (engine::NavMeshAgent* agent = Agent())
        agent->SetEnabled(false);
}

engine::NavMeshAgent* carTapController::Agent() {
    // Looked up on first use and kept; while none is found, each call searches again.
    if (!agent_)
        agent_ = GetComponent<engine::NavMeshAgent>();
    return agent_;
}

void carTapController::VisitReferences(engine::ReferenceVisitor& v) {
    v.Optional("firstWayPoint", firstWayPoint);
    v.Required("followCam", followCam);
    v.Required("fpsController", fpsController);
    v.Required("thirdPersonCam", thirdPersonCam);
    v.Required("carTapButton", carTapButton);
    v.Optional("LeftFDoor", LeftFDoor);
    v.Optional("RightFDoor", RightFDoor);
}

}  // namespace game
