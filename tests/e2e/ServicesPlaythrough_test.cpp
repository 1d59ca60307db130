// The scrambled eggs played headless by the bot from a fresh data folder with the desktop's ad
// network, analytics file and rating card installed, as the game runs them: the consent
// question comes first (the bot accepts it, or declines it), the level is cooked, the card that
// follows the success dialogue is closed, and the analytics file holds the level's lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/bot/Autoplay.h"
#include "content/scenes/Scenes.h"
#include "content/ui/AdCards.h"
#include "content/ui/StoreLinks.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/core/PrefKeys.h"
#include "platform/LocalAds.h"
#include "platform/LocalAnalytics.h"
#include "platform/LocalStoreReview.h"
#include "platform/RecordingDevice.h"
#include "tests/shared/ScrambledEggs.h"

namespace {

// At sixty frames a second these 72,000 frames make twenty minutes, the bound given to app::Play
// for the whole run, pop-ups included.
constexpr std::uint64_t kFrameLimit = 60 * 60 * 20;

// Parses the file as one JSON object a line and returns the names in file order. A file that
// cannot be opened gives an empty list, so a missing one fails the test's comparison.
std::vector<std::string> EventNames(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);)
        names.push_back(engine::Json::parse(line)["name"]);
    return names;
}

class ServicesPlaythrough : public ::testing::TestWithParam<bool> {
protected:
    // GetParam() is the answer to the consent question, true to accept. It is also part of the
    // folder name, so the two variants never share preferences or analytics lines, even when run
    // at the same time.
    ServicesPlaythrough() : log(engine::LogCapture::Quiet) {
        folder = std::filesystem::temp_directory_path() /
                 ("dayshift_services_" + std::string(GetParam() ? "accept" : "decline"));
        // An interrupted run may have left its folder behind, and a consent answer stored there
        // could keep the question from being asked.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Files::UseFolder(folder);
        engine::PlayerPrefs::Use(engine::SqlitePrefs::Open(folder / "prefs.db"));
        engine::Camera::screenSize = {1280.0f, 720.0f};
        platform::Device::Install(std::make_unique<platform::RecordingDevice>());
        platform::Ads::Install(
            std::make_unique<platform::LocalAds>(platform::LocalAds::ConsentRule::AskOnce));
        platform::Analytics::Install(std::make_unique<platform::LocalAnalytics>(
            folder / platform::LocalAnalytics::kFileName));
        platform::StoreReview::Install(std::make_unique<platform::LocalStoreReview>(
            game::PrefKeys::DontShowMeAgain, content::kStorePageUrl));
    }
    // Takes the services out and swaps the database preferences for in-memory ones before deleting
    // the folder their files are in. Members are destroyed after this body, so world and log
    // outlive the services.
    ~ServicesPlaythrough() override {
        platform::StoreReview::Install(nullptr);
        platform::Analytics::Install(nullptr);
        platform::Ads::Install(nullptr);
        platform::Device::Install(nullptr);
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    engine::LogCapture log;
    engine::World world;
};

TEST_P(ServicesPlaythrough, ConsentFirstThenTheLevelThenTheCardIsClosedAndTheLinesAreKept) {
    const bool accept = GetParam();
    const content::LevelEntry* eggs = test_shared::ScrambledEggsLevel();
    ASSERT_NE(eggs, nullptr);
    engine::PlayerPrefs::SetInt(game::PrefKeys::currentLevel, eggs->index);
    content::RegisterScenes();
    world.LoadSceneImmediately(content::kGameplayScene);
    app::AutoplaySettings settings;
    settings.acceptConsent = accept;
    // Lets play go on past the success, so the card has time to appear and be closed; its button
    // is expected in the list below.
    settings.afterSuccess = 8.0;
    const app::PlayResult result = app::Play(world, settings, kFrameLimit);

    ASSERT_EQ(result.state, app::PlayState::Succeeded) << "after " << result.gameSeconds << " s";
    // The whole list is compared, so a missing, extra or out-of-order pop-up fails.
    EXPECT_EQ(result.popUpsAnswered,
              (std::vector<std::string>{accept ? "ConsentAcceptButton" : "ConsentDeclineButton",
                                        "AdCloseButton"}));
    // The default of -1 tells an answer that was never stored from a stored refusal, which is 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(platform::LocalAds::kConsentKey, -1), accept ? 1 : 0);
    const auto* cards = engine::FindObjectOfType<content::AdCards>();
    ASSERT_NE(cards, nullptr);
    engine::GameObject* card = cards->card;
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->activeSelf()) << "closed";
    if (!accept) {
        const std::string title = cards->cardTitle->plainText();
        // Searching backwards from position 0 looks only at the start of the title, so npos means
        // it does not begin with these words.
        EXPECT_EQ(title.rfind("Up next", 0), std::string::npos)
            << "a card chosen from progress after a decline: " << title;
    }
    // Event names count levels from one: index 14 gives Level_15_Start and Level15_Completed. Both
    // lines are expected after a decline too.
    const std::string n = std::to_string(eggs->index + 1);
    EXPECT_EQ(EventNames(folder / platform::LocalAnalytics::kFileName),
              (std::vector<std::string>{"Level_" + n + "_Start", "Level" + n + "_Completed"}));
}

INSTANTIATE_TEST_SUITE_P(Consent, ServicesPlaythrough, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             return p.param ? "Accepted" : "Declined";
                         });

}  // namespace
