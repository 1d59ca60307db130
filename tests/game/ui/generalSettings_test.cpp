/*
 * Presses the settings buttons and checks what reaches the review manager, the analytics and the
 * device. Recorders are installed in place of the platform services, then the buttons run twice:
 * first with no managers in the world, then with both present.
 */
#include "game/ui/generalSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/services/Analytics_Mediator.h"
#include "game/services/ReviewManagerHandle.h"
#include "platform/Analytics.h"
#include "platform/RecordingDevice.h"

namespace game {
namespace {

// Counts requests in place of the real review flow. The test never hands it to the settings
// object, which has to find it through the base class.
class CountingReview final : public ReviewManagerHandle {
public:
    int requests = 0;
    void ReviewRequest() override { ++requests; }
};

TEST(generalSettings, ButtonsRateReportAndOpenTheirPages) {
    auto d = std::make_unique<platform::RecordingDevice>();
    // Install takes ownership, so raw pointers are kept to read the records. They are good only
    // while the recorders stay installed.
    platform::RecordingDevice* device = d.get();
    platform::Device::Install(std::move(d));
    auto a = std::make_unique<platform::RecordingAnalytics>();
    platform::RecordingAnalytics* sent = a.get();
    platform::Analytics::Install(std::move(a));
    {
        // The inner block destroys the world and its components before the recorders they may
        // still use are removed.
        engine::World world;
        auto* settings = engine::GameObject::Create("Settings")->AddComponent<generalSettings>();
        settings->privacyPolicyUrl = "https://dayshift.example/privacy";
        settings->developerPageUrl = "https://store.example/dev";
        // Without the managers the buttons skip them.
        settings->rateUs();
        settings->rateMenuClosed();
        EXPECT_TRUE(sent->events.empty());

        auto* review = engine::GameObject::Create("Review")->AddComponent<CountingReview>();
        engine::GameObject::Create("Analytics")->AddComponent<Analytics_Mediator>();
        settings->rateUs();
        settings->rateMenuClosed();
        settings->PrivacyPolicyBtn();
        settings->MoreApps();
        // One request for two presses of rateUs, since the first came before the manager existed.
        EXPECT_EQ(review->requests, 1);
        // Rating and closing the menu send one event each. The two page buttons add none and show
        // up just as opened addresses.
        ASSERT_EQ(sent->events.size(), 2u);
        EXPECT_EQ(sent->events[0].name, "RatingDialogue_YES");
        EXPECT_EQ(sent->events[1].name, "RatingDialogue_NO");
        EXPECT_EQ(device->openedUrls, (std::vector<std::string>{"https://dayshift.example/privacy",
                                                                "https://store.example/dev"}));
    }
    platform::Analytics::Install(nullptr);
    platform::Device::Install(nullptr);
}

}  // namespace
}  // namespace game
