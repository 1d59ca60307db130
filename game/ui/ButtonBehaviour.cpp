/*
 * Holds the object's Animation component off between HandOnButton and HandOffButton, both exposed
 * by name; it is looked up on each call, and without one both do nothing.
 */
#include "game/ui/ButtonBehaviour.h"

#include "engine/GameObject.h"
#include "engine/animation/Animation.h"

namespace game {

ButtonBehaviour::ButtonBehaviour() {
    Expose("HandOnButton", &ButtonBehaviour::HandOnButton);
    Expose("HandOffButton", &ButtonBehaviour::HandOffButton);
}

void ButtonBehaviour::HandOnButton() {
    if (auto* player = gameObject->GetComponent<engine::Animation>())
        player->SetEnabled(false);
}

void ButtonBehaviour::HandOffButton() {
    if (auto* player = gameObject->GetComponent<engine::Animation>())
        player->SetEnabled(true);
}

}  // namespace game
