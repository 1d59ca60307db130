/*
 * Switches on the parts that are set, then leaves the words to a coroutine, so OnEnable returns
 * without waiting out the second.
 */
#include "game/story/barController.h"

#include "engine/GameObject.h"

namespace game {

void barController::OnEnable() {
    if (instructor)
        instructor->SetActive(true);
    if (dialogueBar)
        dialogueBar->SetActive(true);
    StartCoroutine(ShowWords());
}

engine::Routine barController::ShowWords() {
    co_await engine::wait_seconds(1.0);
    if (dialogueText)
        dialogueText->SetActive(true);
}

}  // namespace game
