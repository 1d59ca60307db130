/*
 * Builds event names and hands them to the analytics sink, some with one fixed parameter pair.
 * Most events pass through SendReadyOrNot, which starts a dependency check while the ready flag is
 * false and then sends without waiting. Only a check answered with 0 sets the flag, and nothing
 * here clears it, so checks stop after the first success. The house-ad, tutorial and level-fail
 * events depart from this path.
 */
#include "game/services/Analytics_Mediator.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "platform/Analytics.h"

namespace game {

namespace {

// This pair goes with the timed interstitial, rewarded, banner and tutorial events. The value is
// the literal text "Level_ID", not a level number.
constexpr char kChapter[] = "Chapter_ID_0";
constexpr char kChapterValue[] = "Level_ID";

void Send(const std::string& name) {
    platform::Analytics::Get().LogEvent({name, std::nullopt});
}

void Send(const std::string& name, const char* parameter, const char* value) {
    platform::Analytics::Get().LogEvent(
        {name, std::pair{std::string(parameter), std::string(value)}});
}

// Asks the sink to check its dependencies; `ready` is set when the answer is 0. The answer may
// come after the component is gone, so it goes through a reference.
template <class T>
void CheckDependencies(T* self) {
    engine::Ref<T> ref = self;
    platform::Analytics::Get().CheckAndFixDependenciesAsync([ref](int status) {
        T* me = ref.get();
        // Success with the component already gone changes nothing; a failure is logged either way,
        // since logging does not need the component.
        if (status == 0) {
            if (me)
                me->FireBase_ReadyTo_Use = true;
            return;
        }
        engine::LogError("Could not resolve all Firebase dependencies: {}", status);
    });
}

}  // namespace

Analytics_Mediator::Analytics_Mediator() {
    Expose("Rated_Yes_Ad_Event", &Analytics_Mediator::Rated_Yes_Ad_Event);
    Expose("Rated_No_Ad_Event", &Analytics_Mediator::Rated_No_Ad_Event);
    Expose("LevelStart_Event", &Analytics_Mediator::LevelStart_Event);
    Expose("LevelComplete_Event", &Analytics_Mediator::LevelComplete_Event);
}

void Analytics_Mediator::Start() {
    InitializeFirebase();
}

void Analytics_Mediator::InitializeFirebase() {
    CheckDependencies(this);
}

void Analytics_Mediator::SendReadyOrNot(const std::string& name) {
    // Until an answer of 0 has arrived, each call starts another check: three early events start
    // three.
    if (!FireBase_ReadyTo_Use)
        InitializeFirebase();
    Send(name);
}

void Analytics_Mediator::SendReadyOrNot(const std::string& name, const char* parameter,
                                        const char* value) {
    if (!FireBase_ReadyTo_Use)
        InitializeFirebase();
    Send(name, parameter, value);
}

void Analytics_Mediator::LevelStart_Event(int level) {
    SendReadyOrNot(fmt::format("Level_{}_Start", level));
}

void Analytics_Mediator::LevelComplete_Event(int level) {
    SendReadyOrNot(fmt::format("Level{}_Completed", level));
}

void Analytics_Mediator::Rated_Yes_Ad_Event() {
    SendReadyOrNot("RatingDialogue_YES");
}

void Analytics_Mediator::Rated_No_Ad_Event() {
    SendReadyOrNot("RatingDialogue_NO");
}

void Analytics_Mediator::InHouseAD_Event() {
    // Sent without looking at the ready flag, so this event starts no check.
    Send("House Ad Clicked");
}

void Analytics_Mediator::InHouseADClosed_Event() {
    Send("House Ad Closed");
}

void Analytics_Mediator::Show_Interstitial_Ad_Event() {
    SendReadyOrNot("Show_Interstitial");
}

void Analytics_Mediator::Show_Interstitial_Ad_Event_Timer() {
    SendReadyOrNot("Show_Interstitial_TimeBased", kChapter, kChapterValue);
}

void Analytics_Mediator::Show_Rewarded_Video_Ad_Event() {
    SendReadyOrNot("Show_Rewarded_Video", kChapter, kChapterValue);
}

void Analytics_Mediator::Show_Banner_Ad_Event() {
    SendReadyOrNot("Show_Banner", kChapter, kChapterValue);
}

void Analytics_Mediator::TutorialComplete_Event() {
    // Unlike the other events that carry the pair, this one is dropped when not ready: only the
    // check starts, and nothing here sends the event later.
    if (FireBase_ReadyTo_Use)
        Send("Tutorial_Completed", kChapter, kChapterValue);
    else
        InitializeFirebase();
}

void Analytics_Mediator::LevelFail_Event(int /*level*/) {
    if (!FireBase_ReadyTo_Use)
        InitializeFirebase();
}

}  // namespace game
