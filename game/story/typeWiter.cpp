/*
 * Takes a label's text away on enabling and types it back from a coroutine, then shows a button.
 */
#include "game/story/typeWiter.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

void typeWiter::OnEnable() {
    if (!textReal)
        return;
    text = textReal->text;
    textReal->text.clear();
}

void typeWiter::Start() {
    // The first OnEnable has already saved the text by the time typing begins here.
    StartCoroutine(TypeText());
}

engine::Routine typeWiter::TypeText() {
    for (char c : text) {
        if (textReal)
            textReal->text += c;
        co_await engine::wait_seconds(kSecondsPerCharacter);
    }
    // An empty text skips the loop, so the button appears at once.
    if (okBtn)
        okBtn->SetActive(true);
}

void typeWiter::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("textReal", textReal);
    v.Required("okBtn", okBtn);
}

}  // namespace game
