/*
 * Splits a pause into an immediate half and a delayed half joined by a named timer, which a new
 * pause and a resume both cancel first.
 */
#include "game/ui/menuScript.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioListener.h"

namespace game {

namespace {

void SetBoth(engine::GameObject* a, engine::GameObject* b, bool on) {
    if (a)
        a->SetActive(on);
    if (b)
        b->SetActive(on);
}

}  // namespace

menuScript::menuScript() {
    Expose("GamePause", &menuScript::GamePause);
    Expose("Resum", &menuScript::Resum);
    Expose("TimeScale", &menuScript::TimeScale);
}

void menuScript::Start() {
    state1 = eventSystem && eventSystem->activeSelf();
    state2 = eventSystem2 && eventSystem2->activeSelf();
}

void menuScript::GamePause() {
    // Restarts the one-second wait, so a second pause 0.4 s after the first freezes the game once,
    // at 1.4 s.
    CancelInvoke("TimeScale");
    SetBoth(eventSystem, eventSystem2, false);
    engine::AudioListener::SetPause(true);
    Invoke("TimeScale", 1.0);
}

void menuScript::TimeScale() {
    engine::Time::SetTimeScale(0.0f);
    SetBoth(eventSystem, eventSystem2, true);
}

void menuScript::Resum() {
    // Without this, a resume within the first second would be undone when the pending call set the
    // time scale to 0.
    CancelInvoke("TimeScale");
    engine::AudioListener::SetPause(false);
    engine::Time::SetTimeScale(1.0f);
}

void menuScript::VisitReferences(engine::ReferenceVisitor& v) {
    v.Optional("eventSystem", eventSystem);
    v.Optional("eventSystem2", eventSystem2);
}

}  // namespace game
