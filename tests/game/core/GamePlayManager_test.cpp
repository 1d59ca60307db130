#include "game/core/GamePlayManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/audio/Main_Audio.h"
#include "game/core/LevelManager.h"
#include "game/core/PrefKeys.h"
#include "game/services/AdsRespnseHandle.h"
#include "game/services/Analytics_Mediator.h"
#include "game/services/ReviewManagerHandle.h"
#include "tests/game/core/StateHolderTestKit.h"

namespace game {
namespace {

using engine::PlayerPrefs;
using Events = std::vector<std::string>;

// Stand-ins that record what the flow asks of the services.
class StandInAds final : public AdsRespnseHandle {
public:
    std::vector<std::string> calls;
    void ShowInterstitialAd() override { calls.push_back("show"); }
    void LoadInterstitialAd() override { calls.push_back("load"); }
};
class StandInReview final : public ReviewManagerHandle {
public:
    int requests = 0;
    void ReviewRequest() override { ++requests; }
};
class StandInAnalytics final : public Analytics_Mediator {
public:
    std::vector<int> completed;
    void LevelComplete_Event(int level) override { completed.push_back(level); }
};

engine::AudioClipPtr Clip(const std::string& name) {
    return engine::AudioClip::Create(name, 1000, 1, 100);
}

// The parts of the gameplay scene the flow touches, with five levels. The level loader finds
// no level root here and says so; its count is all the flow needs.
class GamePlayManagerTest : public ::testing::Test {
protected:
    // Declared before the world, so it is built first and destroyed last and also captures what
    // the world logs while it is being taken down.
    engine::LogCapture log{engine::LogCapture::Quiet};
    engine::World world;
    std::vector<int> loads;  // build indexes loaded, in order
    GamePlayManager* flow = nullptr;
    engine::GameObject* dialogue = nullptr;
    engine::GameObject* hotelAmbience = nullptr;
    engine::GameObject* loadingPanel = nullptr;
    engine::Image* bar = nullptr;
    engine::AudioSource* footsteps = nullptr;

    GamePlayManagerTest() {
        testkit::ResetAll();
        // The scene loaders only note their index and create nothing, so after a load the scene
        // has no flow until Build is called again.
        engine::SceneManager::SetBuildList({{"Menu", [this] { loads.push_back(0); }},
                                            {"Gameplay_2", [this] { loads.push_back(1); }}});
        Build();
    }
    ~GamePlayManagerTest() override { testkit::ResetAll(); }

    // Builds the flow's objects in the active scene (again after a load).
    void Build(int totalLevels = 5) {
        world.BeginConstruction();
        engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>()->totalLevels =
            totalLevels;
        dialogue = engine::GameObject::Create("SuccessDialogue");
        // The dialogue and the loading panel start hidden and the hotel ambience starts active,
        // the opposite of what the flow should leave, so that each change can be seen.
        dialogue->SetActive(false);
        hotelAmbience = engine::GameObject::Create("BG_Sounds_Hotel");
        loadingPanel = engine::GameObject::Create("LoadingPanel");
        loadingPanel->SetActive(false);
        bar = engine::MakeImage("LoadingBar", engine::RootOf(engine::MakeCanvas("Canvas")), {});
        bar->type = engine::ImageType::Filled;
        bar->SetFillAmount(0.0f);
        footsteps = LoopingSource("Footsteps", "steps");
        auto* audio = engine::GameObject::Create("Main_Audio")->AddComponent<Main_Audio>();
        audio->homeBGSound = LoopingSource("HomeBG", "ambience");
        audio->successSound =
            engine::GameObject::Create("Success")->AddComponent<engine::AudioSource>();
        // With this off, a "Play" of the jingle in the record can come only from the flow.
        audio->successSound->playOnAwake = false;
        audio->successSound->clip = Clip("jingle");

        flow = engine::GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
        flow->_SuccessDialouge = dialogue;
        flow->BG_Sounds_Hotel = hotelAmbience;
        flow->loadingPanel = loadingPanel;
        flow->Loading_Bar = bar;
        flow->footstepsAudio = footsteps;
        world.EndConstruction();
        // Drops the events recorded while the scene was set up, so that Played() lists only what
        // the test itself causes.
        world.Service<engine::AudioSystem>().ClearEvents();
    }
    static engine::AudioSource* LoopingSource(const std::string& name, const std::string& clip) {
        auto* s = engine::GameObject::Create(name)->AddComponent<engine::AudioSource>();
        s->clip = Clip(clip);
        s->loop = true;
        return s;
    }
    // An empty value leaves the key missing, which is a different case from a stored 0.
    static void Store(const char* key, std::optional<int> value) {
        if (value)
            PlayerPrefs::SetInt(key, *value);
    }
    Events Played() { return world.Service<engine::AudioSystem>().EventSummaries(); }
};

TEST_F(GamePlayManagerTest, SuccessUnlocksOnlyWhenTheHighestUnlockedLevelIsFinished) {
    struct Case {
        std::optional<int> current, unlocked;  // nullopt: key missing
        int expected;
    };
    // A missing key counts as 0, so the first row behaves like the second. The unlocked level
    // grows by one only when it equals the current one: 3 and 3 give 4, while 2 and 4 stay at 4.
    // Growth stops at 5, the number of levels.
    const Case cases[] = {
        {std::nullopt, std::nullopt, 1},
        {0, 0, 1},
        {0, 1, 1},  // replaying the first level
        {2, 4, 4},  // replaying an earlier level
        {3, 3, 4},
        {4, 4, 5},  // the last index opens one past the end
        {5, 5, 5},  // and then nothing more
    };
    for (const Case& c : cases) {
        // Fresh preferences for each row, so that a key written by the row before cannot stand in
        // for a missing one.
        PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
        Store(PrefKeys::currentLevel, c.current);
        Store(PrefKeys::unlockedMax, c.unlocked);
        flow->success();
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::unlockedMax, -1), c.expected)
            << "level " << c.current.value_or(-1) << ", unlocked " << c.unlocked.value_or(-1);
    }
}

TEST_F(GamePlayManagerTest, SuccessShowsTheDialogueAndSwapsTheAmbienceForTheJingle) {
    flow->success();
    EXPECT_TRUE(dialogue->activeSelf());
    EXPECT_FALSE(hotelAmbience->activeSelf());
    EXPECT_FALSE(footsteps->enabled());
    // The comparison covers the order too: both loops are stopped before the jingle plays.
    EXPECT_EQ(Played(), (Events{"Stop Footsteps", "Stop HomeBG", "Play Success jingle"}));
}

TEST_F(GamePlayManagerTest, SuccessAsksForAnInterstitialATenthOfASecondLater) {
    auto* ads = engine::GameObject::Create("Ads")->AddComponent<StandInAds>();
    // An ad that is ready is shown; otherwise one is only requested, and none is shown in that
    // round.
    for (bool loaded : {true, false}) {
        ads->calls.clear();
        ads->isInsterstitialAdLoaded = loaded;
        flow->success();
        // 0.05 s lies before the delay of a tenth of a second, and the 0.1 s that follows brings
        // it to 0.15 s, just past it.
        world.RunSeconds(0.05);
        EXPECT_TRUE(ads->calls.empty());
        world.RunSeconds(0.1);
        EXPECT_EQ(ads->calls, std::vector<std::string>{loaded ? "show" : "load"});
    }
}

TEST_F(GamePlayManagerTest, ReviewOnlyAfterIndexes2_9_13_18And20AndEveryLevelIsReported) {
    auto* review = engine::GameObject::Create("Review")->AddComponent<StandInReview>();
    auto* analytics = engine::GameObject::Create("Analytics")->AddComponent<StandInAnalytics>();
    std::vector<int> reviewedAfter;
    std::vector<int> reported;
    // The indexes run well past the five levels of the scene, since reviews and reports go by the
    // stored index and not by the level count.
    for (int level = 0; level < 22; ++level) {
        PlayerPrefs::SetInt(PrefKeys::currentLevel, level);
        const int before = review->requests;
        flow->success();
        // Leaves time for the delayed part of success to run before the next level is set, so that
        // a request is credited to the right level.
        world.RunSeconds(0.15);
        if (review->requests > before)
            reviewedAfter.push_back(level);
        // Analytics counts levels from one, so index 0 is reported as 1.
        reported.push_back(level + 1);
    }
    EXPECT_EQ(reviewedAfter, (std::vector<int>{2, 9, 13, 18, 20}));
    EXPECT_EQ(analytics->completed, reported);
}

TEST_F(GamePlayManagerTest, NextLevelAdvancesOrReturnsToTheMenuAfterTheLast) {
    struct Case {
        std::optional<int> current;
        int stored;
        int scene;
    };
    // A missing key counts as 0 and leads to 1. From 3 the next index is 4, the last of five, and
    // gameplay is loaded; from 4 the next would be 5, which does not exist. Then 1 is stored and
    // the menu, scene 0, is loaded. Indexes out of range, such as 9 and -1, end the same way.
    const Case cases[] = {
        {std::nullopt, 1, 1},
        {0, 1, 1},
        {3, 4, 1},
        {4, 1, 0},  // the last of five levels
        {9, 1, 0},
        {-1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "currentLevel " << c.current.value_or(-99));
        PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
        Store(PrefKeys::currentLevel, c.current);
        loads.clear();
        // Each case ends in a scene load, so the next one needs a new set of objects. Build also
        // points flow, loadingPanel and bar at the new ones.
        Build();
        engine::Time::SetTimeScale(0.0f);  // the dialogue may sit over a paused game
        flow->nextLevel();
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::currentLevel, -1), c.stored);
        EXPECT_TRUE(loadingPanel->activeSelf());
        EXPECT_FLOAT_EQ(bar->fillAmount(), 0.8f);
        // 0.95 s is just short of the wait and the next 0.1 s passes it. The load has to come even
        // though the time scale was 0 when it was asked for.
        world.RunSeconds(0.95);
        EXPECT_TRUE(loads.empty()) << "the load waits a second";
        world.RunSeconds(0.1);
        EXPECT_EQ(loads, std::vector<int>{c.scene});
    }
}

TEST_F(GamePlayManagerTest, NextPassesOverLevelsThatCannotBePlayedYet) {
    struct Case {
        int current;
        int stored;
        int scene;
        bool logged;
    };
    // Of five levels only 0, 1 and 3 can be played.
    const Case cases[] = {
        {0, 1, 1, false},
        {1, 3, 1, true},  // 2 is passed over
        {3, 1, 0, true},  // nothing after 3: the menu
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "currentLevel " << c.current);
        PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
        PlayerPrefs::SetInt(PrefKeys::currentLevel, c.current);
        loads.clear();
        log.Clear();
        Build();
        // Set after Build, because Build replaces the flow and a rule given to the old one would
        // be lost.
        flow->Is_Level_Playable = [](int index) { return index == 0 || index == 1 || index == 3; };
        flow->nextLevel();
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::currentLevel, -1), c.stored);
        world.RunSeconds(1.05);
        EXPECT_EQ(loads, std::vector<int>{c.scene});
        // Both cases that log pass over one level, 2 in the first and 4 in the second, and each
        // gives a single line. A plain step to the next level logs nothing.
        EXPECT_EQ(log.Count("FLOW: "), c.logged ? 1u : 0u);
    }
}

TEST_F(GamePlayManagerTest, LoadingBarGainsEightTenthsAtOnce) {
    // Each pair is the fill before and after the call. 0.5 + 0.8 would be 1.3, so the last one is
    // held at a full bar.
    const float cases[][2] = {{0.0f, 0.8f}, {0.1f, 0.9f}, {0.5f, 1.0f}};
    for (const auto& c : cases) {
        bar->SetFillAmount(c[0]);
        flow->loadByAsync(1);
        // Read without running a frame, so the gain must happen inside the call itself.
        EXPECT_FLOAT_EQ(bar->fillAmount(), c[1]) << "from " << c[0];
    }
}

TEST_F(GamePlayManagerTest, MenuButtonsLoadAtOnceByName) {
    for (const char* op : {"loadScene", "loadSceneTemp"}) {
        loads.clear();
        Build();
        EXPECT_TRUE(flow->CallMethod(op, 0)) << op;
        // One short tick is enough here, unlike nextLevel, which waits a second before it loads.
        world.Tick(0.01);
        EXPECT_EQ(loads, std::vector<int>{0}) << op;
    }
}

TEST_F(GamePlayManagerTest, PauseAndResumeSetTheTimeScaleAndLiftTheAudioPause) {
    flow->PauseGame();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // The test pauses the listener itself, so the check after ResumeGame has something to lift
    // whether or not PauseGame touches the audio.
    engine::AudioListener::SetPause(true);
    flow->ResumeGame();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(engine::AudioListener::pause());

    flow->SetGameIsPased(true);
    EXPECT_TRUE(flow->GameIsPased());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    engine::AudioListener::SetPause(true);
    flow->SetGameIsPased(false);
    EXPECT_FALSE(flow->GameIsPased());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(engine::AudioListener::pause());
}

TEST_F(GamePlayManagerTest, StartReadsTheLevelAndRunsTime) {
    PlayerPrefs::SetInt(PrefKeys::currentLevel, 7);
    // Stopped beforehand, so that a time scale of 1 after the tick can only have been set when the
    // flow started.
    engine::Time::SetTimeScale(0.0f);
    world.Tick(0.01);
    EXPECT_EQ(flow->f, 7);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(GamePlayManagerTest, AMissingReferenceStopsSuccessAfterTheUnlock) {
    auto* analytics = engine::GameObject::Create("Analytics")->AddComponent<StandInAnalytics>();
    // Only this reference is taken away. The unlock is stored before the flow finds it missing,
    // while the dialogue and the analytics report come later and must not happen.
    flow->footstepsAudio = nullptr;
    log.Clear();
    flow->success();
    // Runs past the delay of a tenth of a second, so that a report made late would be seen as
    // well.
    world.RunSeconds(0.2);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::unlockedMax), 1);
    EXPECT_FALSE(dialogue->activeSelf());
    EXPECT_TRUE(analytics->completed.empty());
    EXPECT_EQ(log.Count("FLOW: GamePlayManager.success stops: footstepsAudio is not set"), 1u);
}

TEST_F(GamePlayManagerTest, InstanceIsTheSceneOne) {
    EXPECT_EQ(GamePlayManager::Instance(), flow);
}

}  // namespace
}  // namespace game
