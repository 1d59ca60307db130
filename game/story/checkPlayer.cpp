/*
 * Hands the tutorial over from moving to looking around. Only a collider with the player's tag
 * passes the trigger check; it hides the joystick hint and starts a routine that shows the
 * look-around hint, waits, hides it and destroys this object.
 */
#include "game/story/checkPlayer.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "game/tutorial/TutorialReferenceManager.h"

namespace game {

namespace {
void SetActive(engine::GameObject* object, bool on) {
    if (object)
        object->SetActive(on);
}
}  // namespace

void checkPlayer::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Player_Tag))
        return;
    if (TutorialReferenceManager* tutorials = TutorialReferenceManager::Instance())
        SetActive(tutorials->joyStickMovementTutorial, false);
    checkLookAround = true;
    // The routine does the timed part, so this call does not hold up the trigger handler.
    StartCoroutine(ShowLookAround());
}

engine::Routine checkPlayer::ShowLookAround() {
    if (TutorialReferenceManager* tutorials = TutorialReferenceManager::Instance()) {
        SetActive(tutorials->lookAroundTutorial, true);
        if (tutorials->lookAroundMovementLock)
            tutorials->lookAroundMovementLock->raycastTarget = true;
    }
    co_await engine::wait_seconds(Look_Around_Seconds);
    // The manager is looked up afresh, since the pointer from before the wait may be stale.
    if (TutorialReferenceManager* tutorials = TutorialReferenceManager::Instance())
        SetActive(tutorials->lookAroundTutorial, false);
    checkLookAround = false;
    engine::Destroy(gameObject);
}

}  // namespace game
