#include "game/story/narrationHandler.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/story/narrationLevel.h"

namespace game {

namespace {

void SetText(engine::GameObject* holder, const std::string& value) {
    if (!holder)
        return;
    if (auto* text = holder->GetComponent<engine::Text>())
        text->text = value;
}

const std::string kNone;

}  // namespace

narrationHandler::narrationHandler() {
    Expose("nextString", &narrationHandler::nextString);
}

void narrationHandler::OnEnable() {
    j = 0;
    i = _nL ? static_cast<int>(_nL->narratorElements.size()) : 0;
    if (controller)
        controller->SetActive(false);
    if (narrationMenu)
        narrationMenu->SetActive(true);
    // Nothing to say: hand the controls back rather than leave the player stuck, a frame
    // later so that the level's listener, added right after the switch-on, still runs.
    if (i == 0) {
        StartCoroutine(EndEmpty());
        return;
    }
    ShowLine(0);
}

void narrationHandler::nextString() {
    if (!nextEnable)
        return;
    ++j;
    if (j < i) {
        StopAllCoroutines();
        ShowLine(j);
        return;
    }
    Finish();
}

void narrationHandler::ShowLine(int line) {
    StartCoroutine(TypeLine(line));
    SetText(narratorText, NameOf(line));
}

void narrationHandler::Finish() {
    StopAllCoroutines();
    nextEnable = true;
    if (typingAudio)
        typingAudio->Stop();
    if (narrationMenu)
        narrationMenu->SetActive(false);
    _newEvent.Invoke();
    if (controller)
        controller->SetActive(true);
    _newEvent.RemoveAllListeners();
    gameObject->SetActive(false);
}

engine::Routine narrationHandler::EndEmpty() {
    co_await engine::next_frame();
    Finish();
}

engine::Routine narrationHandler::TypeLine(int line) {
    nextEnable = false;
    if (typingAudio)
        typingAudio->Play();
    // Copies: the level may change its lines while this one is typing.
    const std::string name = NameOf(line);
    const std::string words = LineOf(line);
    SetText(narrationText, "");
    SetText(displayBox, "<b>" + name + " :</b>  ");
    // A fixed beat from the start, so a line takes its length times the pace even when a
    // frame is longer than one character (several are then typed in that frame).
    double due = engine::Time::time();
    for (size_t k = 0; k < words.size(); ++k) {
        const std::string typed = words.substr(0, k + 1);
        SetText(narrationText, typed);
        SetText(displayBox, "<b>" + name + " :</b>  " + typed);
        due += kSecondsPerCharacter;
        if (const double left = due - engine::Time::time(); left > 0.0)
            co_await engine::wait_seconds(left);
    }
    nextEnable = true;
    if (typingAudio)
        typingAudio->Stop();
}

const std::string& narrationHandler::NameOf(int line) const {
    if (!_nL || line < 0 || line >= static_cast<int>(_nL->narratorElements.size()))
        return kNone;
    return _nL->narratorElements[static_cast<size_t>(line)].narrator;
}

const std::string& narrationHandler::LineOf(int line) const {
    if (!_nL || line < 0 || line >= static_cast<int>(_nL->narratorElements.size()))
        return kNone;
    return _nL->narratorElements[static_cast<size_t>(line)].conversationString;
}

void narrationHandler::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("narrationText", narrationText);
    v.Required("narrationMenu", narrationMenu);
    v.Required("narratorText", narratorText);
    v.Required("displayBox", displayBox);
    v.Required("controller", controller);
    v.Optional("typingAudio", typingAudio);
}

}  // namespace game
