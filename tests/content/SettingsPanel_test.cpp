// The settings panel in the menu, tapped as a player taps it: each setting is applied at once
// and is still there after a restart on the same data folder; the reset asks first; the rate
// button goes through the store's card once, then to the store page.
#include "content/menu/SettingsPanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/scenes/Scenes.h"
#include "content/ui/StoreLinks.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "engine/audio/AudioListener.h"
#include "engine/controllers/ThirdPersonCamera.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"
#include "game/core/PrefKeys.h"
#include "platform/Analytics.h"
#include "platform/LocalAds.h"
#include "platform/LocalStoreReview.h"
#include "platform/RecordingDevice.h"

namespace content {
namespace {

// Drives the real menu scene by object name and checks what the player would see, what the engine
// holds and what the recording services were asked to do. The constructor installs the platform
// services, then Start opens the preference store on a folder of the test's own and loads the
// menu. Tap sends a press and runs frames, and Shown reads a label back. Quit followed by Start is
// a restart: the world and store are replaced while the folder stays, so only what was written
// there can return. The services stay installed across it, and the destructor removes them.
class SettingsPanelTest : public ::testing::Test {
protected:
    SettingsPanelTest() : log(engine::LogCapture::Quiet) {
        // The test's name keeps the folders of different tests apart. It is emptied before use,
        // because a prefs.db left by an interrupted run would be read as this test's stored
        // settings.
        folder = std::filesystem::temp_directory_path() /
                 ("dayshift_settings_" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Camera::screenSize = {1920.0f, 1080.0f};
        auto d = std::make_unique<platform::RecordingDevice>();
        // The raw pointer is taken before the move gives ownership away. It is for reading the
        // recorded calls only and must not be used once the destructor has installed nullptr.
        device = d.get();
        platform::Device::Install(std::move(d));
        platform::Ads::Install(std::make_unique<platform::LocalAds>());
        auto a = std::make_unique<platform::RecordingAnalytics>();
        analytics = a.get();
        platform::Analytics::Install(std::move(a));
        platform::StoreReview::Install(std::make_unique<platform::LocalStoreReview>(
            game::PrefKeys::DontShowMeAgain, kStorePageUrl));
        // Comes last, so that the menu loads with every service above already installed.
        Start();
    }
    ~SettingsPanelTest() override {
        world.reset();
        // The world is destroyed before this, while its store and services are still in place. The
        // memory store then takes over from the one on the folder, before the folder is deleted.
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
        platform::StoreReview::Install(nullptr);
        platform::Analytics::Install(nullptr);
        platform::Ads::Install(nullptr);
        platform::Device::Install(nullptr);
        // These scales are static and outlive the world; left changed, they would carry over into
        // the next test in the same process.
        engine::ThirdPersonCamera::lookScale = 1.0f;
        engine::Text::sizeScale = 1.0f;
        std::filesystem::remove_all(folder);
    }

    // A start of the game on the folder: the store opened, the menu loaded.
    void Start() {
        world.reset();
        engine::PlayerPrefs::Use(engine::SqlitePrefs::Open(folder / "prefs.db"));
        world = std::make_unique<engine::World>();
        RegisterScenes();
        world->LoadSceneImmediately(kMenuScene);
        world->RunFrames(2);
    }
    // The game quits: the store closes and what was applied is forgotten.
    void Quit() {
        world.reset();
        engine::PlayerPrefs::Use(nullptr);
        // Back to 1 so that the restart proves something: a look scale of 1.5 or a text scale of
        // 1.3 seen after Start must have been read back from the store.
        engine::ThirdPersonCamera::lookScale = 1.0f;
        engine::Text::sizeScale = 1.0f;
    }

    // True means only that the object was found and its centre pressed, not that anything answered
    // the press; callers check the effect themselves.
    bool Tap(const std::string& name) {
        engine::GameObject* go = world->FindObject(name);
        if (!go)
            return false;
        world->Service<engine::PointerRouter>().Tap(engine::PointerRouter::CenterOf(go));
        world->RunFrames(2);
        return true;
    }
    // A missing object gives "(hidden)", so a comparison fails with a readable text instead of a
    // crash. The object named must carry a Text itself.
    std::string Shown(const std::string& name) {
        engine::GameObject* go = world->FindObject(name);
        return go ? go->GetComponent<engine::Text>()->plainText() : "(hidden)";
    }

    std::filesystem::path folder;
    engine::LogCapture log;
    std::unique_ptr<engine::World> world;
    platform::RecordingDevice* device = nullptr;
    platform::RecordingAnalytics* analytics = nullptr;
};

TEST_F(SettingsPanelTest, EverySettingIsAppliedAtOnceAndSurvivesARestart) {
    struct Case {
        const char* button;
        int taps;
        const char* value;  // the value's text, then the text it shows
        std::string shows;
        // Reads the live engine value on each call, so a label that changes without the setting
        // being applied is caught.
        std::function<float()> applied;
        float expected;
    };
    // Music and effects fit one rule, 100% less 10 points a tap: 3 taps leave 70% and 5 leave 50%.
    // Look speed gains 25 points a tap, so 2 taps give 150%.
    const std::vector<Case> cases = {
        {"MusicDown", 3, "MusicValue", "Music 70%",
         [] { return engine::AudioListener::groupVolume(engine::AudioGroup::Music); }, 0.7f},
        {"EffectsDown", 5, "EffectsValue", "Effects 50%",
         [] { return engine::AudioListener::groupVolume(engine::AudioGroup::Effects); }, 0.5f},
        {"LookUp", 2, "LookValue", "Look speed 150%",
         [] { return engine::ThirdPersonCamera::lookScale; }, 1.5f},
        {"TextSizeUp", 5, "TextSizeValue", "Text size 130%", [] { return engine::Text::sizeScale; },
         1.3f},
    };
    ASSERT_TRUE(Tap("SettingsButton"));
    for (const Case& c : cases)
        for (int k = 0; k < c.taps; ++k)
            ASSERT_TRUE(Tap(c.button)) << c.button;
    ASSERT_TRUE(Tap("ConsentToggleButton"));
    // The same checks run twice, first on the values the taps set, then on those the restarted
    // game loaded.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "as changed" : "after a restart");
        for (const Case& c : cases) {
            EXPECT_EQ(Shown(c.value), c.shows);
            EXPECT_FLOAT_EQ(c.applied(), c.expected) << c.button;
        }
        EXPECT_EQ(engine::FindObjectOfType<SettingsPanel>()->consentLabel->plainText(),
                  "Personalised cards: On");
        EXPECT_EQ(platform::Ads::Get().consent(), true);
        Quit();
        Start();
        // The restart lands on a freshly loaded menu, so the panel has to be opened again before
        // the next pass reads its labels.
        ASSERT_TRUE(Tap("SettingsButton"));
    }
}

TEST_F(SettingsPanelTest, ResetAsksBeforeItErasesAndKeepsTheSettings) {
    engine::PlayerPrefs::SetInt(game::PrefKeys::unlockedMax, 5);
    engine::PlayerPrefs::SetInt(game::PrefKeys::Music_Volume, 40);
    ASSERT_TRUE(Tap("SettingsButton"));
    ASSERT_TRUE(Tap("ResetProgressButton"));
    ASSERT_NE(world->FindObject("ResetQuestion"), nullptr);
    ASSERT_TRUE(Tap("ResetNoButton"));
    EXPECT_EQ(world->FindObject("ResetQuestion"), nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::PrefKeys::unlockedMax), 5);
    ASSERT_TRUE(Tap("ResetProgressButton"));
    ASSERT_TRUE(Tap("ResetYesButton"));
    // Nothing of the 5 may remain, while the volume of 40 must; a reset that cleared the whole
    // store would lose both.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::PrefKeys::unlockedMax), 5 - 5);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::PrefKeys::Music_Volume), 40);
}

// The front page's own Rate us and More apps do what the settings' buttons do.
TEST_F(SettingsPanelTest, TheFrontPagesLinksAreTheSettingsLinks) {
    ASSERT_TRUE(Tap("HomeRateUsButton"));
    ASSERT_NE(world->FindObject("RatingCard"), nullptr);
    ASSERT_TRUE(Tap("RateLaterButton"));
    ASSERT_TRUE(Tap("HomeMoreAppsButton"));
    // Comparing the whole list also shows that neither the card nor its Later button opened a
    // page.
    EXPECT_EQ(device->openedUrls, std::vector<std::string>{kDeveloperPageUrl});
}

TEST_F(SettingsPanelTest, RateUsShowsTheCardOnceThenOpensTheStorePage) {
    ASSERT_TRUE(Tap("SettingsButton"));
    ASSERT_TRUE(Tap("RateUsButton"));
    ASSERT_NE(world->FindObject("RatingCard"), nullptr);
    ASSERT_TRUE(Tap("RateLaterButton"));
    EXPECT_EQ(world->FindObject("RatingCard"), nullptr);
    ASSERT_TRUE(Tap("RateUsButton"));
    EXPECT_EQ(world->FindObject("RatingCard"), nullptr) << "answered: the card asks once";
    // One entry after two taps on Rate us: the first tap showed the card and opened nothing.
    EXPECT_EQ(device->openedUrls, std::vector<std::string>{kStorePageUrl});
    std::vector<std::string> names;
    for (const platform::AnalyticsEvent& e : analytics->events)
        names.push_back(e.name);
    // The order follows the three taps: YES for Rate us, NO for Later, YES for Rate us again.
    EXPECT_EQ(names, (std::vector<std::string>{"RatingDialogue_YES", "RatingDialogue_NO",
                                               "RatingDialogue_YES"}));
    ASSERT_TRUE(Tap("PrivacyPolicyButton"));
    ASSERT_TRUE(Tap("MoreAppsButton"));
    // The list keeps growing through the test, so the store page from before still comes first.
    EXPECT_EQ(device->openedUrls,
              (std::vector<std::string>{kStorePageUrl, kPrivacyPolicyUrl, kDeveloperPageUrl}));
}

}  // namespace
}  // namespace content
