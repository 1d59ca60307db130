/*
 * Follows a review request from ReviewManagerHandle to the rating card and on to the store page,
 * with a local store, a recording device and in-memory prefs behind it. ReviewRequest starts the
 * flow, and the tests run a frame before they look for the card or the error line. The test then
 * answers through the callback the card has kept. A positive answer opens the page and sets
 * DontShowMeAgain, after which a second request shows no card.
 */
#include "game/services/ReviewManagerHandle.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "game/core/PrefKeys.h"
#include "game/services/Reviews.h"
#include "platform/LocalStoreReview.h"
#include "platform/RecordingDevice.h"

namespace game {
namespace {

// Keeps the callback instead of answering, so the test decides when and how the player replies.
// The callback is empty until a card has been shown, and calling an empty std::function throws.
class TestCard final : public platform::ReviewScreen {
public:
    int shown = 0;
    std::function<void(bool)> answer;
    void ShowCard(std::function<void(bool)> answered) override {
        ++shown;
        answer = std::move(answered);
    }
};

class ReviewTest : public ::testing::Test {
protected:
    // Prefs, device and store are in place before the components are created, and each raw pointer
    // is taken before its owner is moved away.
    ReviewTest() : log(engine::LogCapture::Quiet) {
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
        auto d = std::make_unique<platform::RecordingDevice>();
        device = d.get();
        platform::Device::Install(std::move(d));
        auto s = std::make_unique<platform::LocalStoreReview>(PrefKeys::DontShowMeAgain,
                                                              "https://store.example/dayshift");
        store = s.get();
        platform::StoreReview::Install(std::move(s));
        card = engine::GameObject::Create("Card")->AddComponent<TestCard>();
        review = engine::GameObject::Create("Review")->AddComponent<ReviewManagerHandle>();
    }
    ~ReviewTest() override {
        platform::StoreReview::Install(nullptr);
        platform::Device::Install(nullptr);
    }

    engine::LogCapture log;
    engine::World world;
    platform::RecordingDevice* device = nullptr;
    platform::LocalStoreReview* store = nullptr;
    TestCard* card = nullptr;
    ReviewManagerHandle* review = nullptr;
};

TEST_F(ReviewTest, TheCardAsksOnceAndRatingOpensTheStorePage) {
    review->ReviewRequest();
    world.RunFrames(1);
    EXPECT_TRUE(log.Contains("Review Manager"));
    ASSERT_EQ(card->shown, 1);
    card->answer(true);
    EXPECT_EQ(device->openedUrls, std::vector<std::string>{"https://store.example/dayshift"});
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::DontShowMeAgain), 1);
    review->ReviewRequest();
    world.RunFrames(1);
    EXPECT_EQ(card->shown, 1) << "answered: never again";
    // The second request still makes a manager, so the count reaches 2 although the card stays at
    // one showing.
    EXPECT_EQ(review->managersMade, 2);
}

TEST_F(ReviewTest, AFailedRequestLogsErrorAndShowsNothing) {
    store->FailRequests(platform::ReviewErrorCode::ErrorUnknown);
    review->ReviewRequest();
    world.RunFrames(1);
    EXPECT_TRUE(log.Contains("Error"));
    EXPECT_EQ(card->shown, 0);
}

TEST_F(ReviewTest, PlatformsWithoutAReviewServiceOnlySaySo) {
    // No frame is run here: the line is logged within the call itself.
    engine::GameObject::Create("Reviews")->AddComponent<Reviews>()->ReviewRequest();
    EXPECT_TRUE(log.Contains("not ios device"));
}

}  // namespace
}  // namespace game
