/*
 * Sends named events to the analytics sink and tracks whether its dependency check has succeeded.
 * Start runs the check; level and rating events go through SendReadyOrNot, which repeats it while
 * the flag is false, and the two house-ad events go straight to Send.
 */
#include "game/services/AnalyticsManager.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "platform/Analytics.h"

namespace game {

namespace {

void Send(const std::string& name) {
    platform::Analytics::Get().LogEvent({name, std::nullopt});
}

}  // namespace

void AnalyticsManager::Start() {
    InitializeFirebase();
}

void AnalyticsManager::InitializeFirebase() {
    engine::Log("initalizing firebase");
    engine::Ref<AnalyticsManager> ref = this;
    // A non-zero status leaves the flag false, so the next level or rating event starts another
    // check. The answer may find the component gone, hence the reference.
    platform::Analytics::Get().CheckAndFixDependenciesAsync([ref](int status) {
        if (status != 0) {
            engine::LogError("Could not resolve all Firebase dependencies: {}", status);
            return;
        }
        if (AnalyticsManager* me = ref.get())
            me->FireBase_ReadyTo_Use = true;
    });
}

void AnalyticsManager::SendReadyOrNot(const std::string& name) {
    if (!FireBase_ReadyTo_Use)
        InitializeFirebase();
    Send(name);
}

void AnalyticsManager::LevelStart_Event(int level) {
    // Level 3 gives "Level_3_Start" here but "Level3_Completed" and "Level3_Restarted" below; the
    // underscore after "Level" differs.
    SendReadyOrNot(fmt::format("Level_{}_Start", level));
}

void AnalyticsManager::LevelComplete_Event(int level) {
    SendReadyOrNot(fmt::format("Level{}_Completed", level));
}

void AnalyticsManager::LevelRestarted(int level) {
    SendReadyOrNot(fmt::format("Level{}_Restarted", level));
}

void AnalyticsManager::Rated_Yes_Ad_Event() {
    SendReadyOrNot("RatingDialogue_YES");
}

void AnalyticsManager::Rated_No_Ad_Event() {
    SendReadyOrNot("RatingDialogue_NO");
}

void AnalyticsManager::InHouseAD_Event() {
    Send("House Ad Clicked");
}

void AnalyticsManager::InHouseADClosed_Event() {
    Send("House Ad Closed");
}

}  // namespace game
