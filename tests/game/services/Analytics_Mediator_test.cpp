/*
 * Checks which events the two analytics components hand to a recording sink, and when
 * Analytics_Mediator asks that sink whether it is ready. The fixture installs the recorder first
 * and then creates the mediator in a new world, so a test calls a method and reads the recorder's
 * event list or its count of checks. The mediator's first check happens during the first frame,
 * not when the component is added. A test that wants a deferred or failing answer must therefore
 * set that up on the recorder before it runs a frame.
 */
#include "game/services/Analytics_Mediator.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/services/AnalyticsManager.h"
#include "platform/Analytics.h"

namespace game {
namespace {

using platform::AnalyticsEvent;

// The pair is expected as this literal text; no chapter or level number is filled in. Events
// without a parameter expect nullopt instead.
const std::optional<std::pair<std::string, std::string>> kChapter =
    std::pair{std::string("Chapter_ID_0"), std::string("Level_ID")};

class AnalyticsTest : public ::testing::Test {
protected:
    // The raw pointer is taken before the unique_ptr is moved into Install, because the local sink
    // is empty afterwards.
    AnalyticsTest() : log(engine::LogCapture::Quiet) {
        auto sink = std::make_unique<platform::RecordingAnalytics>();
        recorded = sink.get();
        platform::Analytics::Install(std::move(sink));
        mediator = engine::GameObject::Create("Analytics")->AddComponent<Analytics_Mediator>();
    }
    // This body runs before the members are destroyed, so the recorder is uninstalled while the
    // world and the mediator still exist.
    ~AnalyticsTest() override { platform::Analytics::Install(nullptr); }

    // Declared before the world, so it is destroyed after it and still captures while the world is
    // torn down.
    engine::LogCapture log;
    engine::World world;
    platform::RecordingAnalytics* recorded = nullptr;
    Analytics_Mediator* mediator = nullptr;
};

TEST_F(AnalyticsTest, EventNamesCarryTheLevelNumberAsTheGameBuildsThem) {
    // The frame gets the readiness check answered; without it the tutorial case below would send
    // nothing.
    world.RunFrames(1);
    struct Case {
        std::function<void()> send;
        AnalyticsEvent sent;
    };
    // The start name has an underscore before the number and the completed name has none: 12 gives
    // Level_12_Start but Level12_Completed.
    const Case cases[] = {
        {[&] { mediator->LevelStart_Event(1); }, {"Level_1_Start", std::nullopt}},
        {[&] { mediator->LevelComplete_Event(1); }, {"Level1_Completed", std::nullopt}},
        {[&] { mediator->LevelStart_Event(12); }, {"Level_12_Start", std::nullopt}},
        {[&] { mediator->LevelComplete_Event(12); }, {"Level12_Completed", std::nullopt}},
        {[&] { mediator->Rated_Yes_Ad_Event(); }, {"RatingDialogue_YES", std::nullopt}},
        {[&] { mediator->Rated_No_Ad_Event(); }, {"RatingDialogue_NO", std::nullopt}},
        {[&] { mediator->InHouseAD_Event(); }, {"House Ad Clicked", std::nullopt}},
        {[&] { mediator->InHouseADClosed_Event(); }, {"House Ad Closed", std::nullopt}},
        {[&] { mediator->Show_Interstitial_Ad_Event(); }, {"Show_Interstitial", std::nullopt}},
        {[&] { mediator->Show_Interstitial_Ad_Event_Timer(); },
         {"Show_Interstitial_TimeBased", kChapter}},
        {[&] { mediator->Show_Rewarded_Video_Ad_Event(); }, {"Show_Rewarded_Video", kChapter}},
        {[&] { mediator->Show_Banner_Ad_Event(); }, {"Show_Banner", kChapter}},
        {[&] { mediator->TutorialComplete_Event(); }, {"Tutorial_Completed", kChapter}},
    };
    for (const Case& c : cases) {
        // Clearing for each case lets the comparison with a one-element list also prove that the
        // call sent exactly one event.
        recorded->events.clear();
        c.send();
        EXPECT_EQ(recorded->events, std::vector<AnalyticsEvent>{c.sent}) << c.sent.name;
    }
    recorded->events.clear();
    mediator->LevelFail_Event(3);
    EXPECT_TRUE(recorded->events.empty()) << "a failed level is never sent";
}

TEST_F(AnalyticsTest, BeforeTheSinkIsReadyMostEventsAreSentAndTheCheckStartsAgain) {
    recorded->deferChecks = true;
    world.RunFrames(1);
    EXPECT_EQ(recorded->checks, 1);
    // Not being ready does not hold this event back: it is sent, and the call also starts check
    // number 2.
    mediator->LevelStart_Event(1);
    EXPECT_EQ(recorded->events.size(), 1u);
    EXPECT_EQ(recorded->checks, 2);
    mediator->TutorialComplete_Event();
    EXPECT_EQ(recorded->events.size(), 1u) << "the tutorial event waits for readiness";
    EXPECT_EQ(recorded->checks, 3);

    // The deferred answers arrive here and raise the flag, so the next level start leaves the
    // count at 3.
    recorded->AnswerChecks();
    EXPECT_TRUE(mediator->FireBase_ReadyTo_Use);
    mediator->LevelStart_Event(2);
    EXPECT_EQ(recorded->checks, 3) << "no check once ready";
}

TEST_F(AnalyticsTest, AFailedCheckIsLoggedAndLeavesTheFlagDown) {
    recorded->dependencyStatus = 2;
    world.RunFrames(1);
    EXPECT_FALSE(mediator->FireBase_ReadyTo_Use);
    EXPECT_TRUE(log.Contains("Could not resolve all Firebase dependencies: 2"));
}

TEST_F(AnalyticsTest, TheOlderTwinSendsTheSameNamesAndARestart) {
    auto* twin = engine::GameObject::Create("Twin")->AddComponent<AnalyticsManager>();
    world.RunFrames(1);
    EXPECT_TRUE(log.Contains("initalizing firebase"));
    // Drops whatever start-up recorded, so the list compared below holds just the three calls, in
    // order.
    recorded->events.clear();
    twin->LevelStart_Event(4);
    twin->LevelComplete_Event(4);
    twin->LevelRestarted(4);
    EXPECT_EQ(recorded->events, (std::vector<AnalyticsEvent>{{"Level_4_Start", std::nullopt},
                                                             {"Level4_Completed", std::nullopt},
                                                             {"Level4_Restarted", std::nullopt}}));
}

}  // namespace
}  // namespace game
