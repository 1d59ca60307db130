/*
 * Closes a two-state story item by playing its second clip.
 */
#include "game/story/interactableObject.h"

#include "engine/animation/Animation.h"

namespace game {

interactableObject::interactableObject() {
    Expose("CloseDoor", &interactableObject::CloseDoor);
}

interactableObject::~interactableObject() = default;

void interactableObject::CloseDoor() {
    if (interactCtrl && secondAnim) {
        interactCtrl->AddClip(secondAnim);
        interactCtrl->Play(secondAnim->name);
    }
    // The flags are cleared even when no clip could play.
    triggered = false;
    action = false;
}

}  // namespace game
