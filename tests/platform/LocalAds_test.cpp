/*
 * Checks the local ad service from consent through loading to showing a card. A scripted screen
 * component replaces the real dialogs: it answers the consent question at once and holds on to a
 * card's callbacks, so a test decides whether the card is watched to its end or closed early.
 * Preferences live in memory and the device is a recording one, which lets tests start without a
 * stored answer and switch the network off.
 */
#include "platform/LocalAds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "platform/RecordingDevice.h"

using namespace platform;

namespace {

// Screens that answer the question as told and note the cards they were asked to show.
class ScriptedScreens final : public AdScreens {
public:
    // Has to be set before consent is gathered, because the question is answered the moment it is
    // asked.
    bool answer = true;
    int asked = 0;
    std::vector<bool> personalisedCards;
    // Callbacks of the latest card. Calling watched and then closed plays it to its end, while
    // closed alone ends it early.
    std::function<void()> watched, closed;

    void AskConsent(std::function<void(bool)> answered) override {
        ++asked;
        answered(answer);
    }
    void ShowCard(AdFormat, bool personalised, std::function<void()> opened,
                  std::function<void()> w, std::function<void()> c) override {
        personalisedCards.push_back(personalised);
        // Opening is reported immediately, but the card then stays open until the test calls a
        // stored callback. The next card overwrites both of them.
        opened();
        watched = std::move(w);
        closed = std::move(c);
    }
};

class LocalAdsTest : public ::testing::Test {
protected:
    LocalAdsTest() : log(engine::LogCapture::Quiet) {
        // A new store for each test, so an answer saved by one cannot stop the next from asking.
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
        auto made = std::make_unique<RecordingDevice>();
        device = made.get();
        Device::Install(std::move(made));
        // LocalAds is never given this component and has to find it in the world by itself.
        screens = engine::GameObject::Create("Ads")->AddComponent<ScriptedScreens>();
    }
    ~LocalAdsTest() override { Device::Install(nullptr); }

    // Gathers consent, then loads and shows one interstitial; whether the card was personalised.
    bool ShowOne(LocalAds& ads) {
        ads.GatherConsent([](std::optional<std::string>) {});
        std::shared_ptr<FullScreenAd> loaded;
        // The callback fills a local variable by reference, so this helper relies on Load
        // answering before it returns.
        ads.Load(AdFormat::Interstitial, "unit", AdRequest{{"cooking"}, true},
                 [&](std::shared_ptr<FullScreenAd> ad, const std::string&) { loaded = ad; });
        EXPECT_NE(loaded, nullptr);
        // EXPECT_NE records a failure but does not stop, so the null case still has to be skipped
        // here.
        if (loaded)
            loaded->Show();
        return !screens->personalisedCards.empty() && screens->personalisedCards.back();
    }

    engine::LogCapture log;
    engine::World world;
    RecordingDevice* device = nullptr;
    ScriptedScreens* screens = nullptr;
};

TEST_F(LocalAdsTest, AsksOnceAndKeepsTheAnswerAndADeclineKeepsNothingElse) {
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept);
        // Without an empty store the second round would find the earlier yes and never ask.
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
        screens->asked = 0;
        screens->answer = accept;
        LocalAds ads(LocalAds::ConsentRule::AskOnce);
        EXPECT_FALSE(ads.CanRequestAds());
        EXPECT_EQ(ShowOne(ads), accept) << "only a yes makes cards personalised";
        // Gathers consent a second time. The count below stays at 1 because the stored answer is
        // reused.
        ShowOne(ads);
        EXPECT_EQ(screens->asked, 1);
        // Holds after a no as well: declining turns personalised cards off, not ads as a whole.
        EXPECT_TRUE(ads.CanRequestAds());
        EXPECT_EQ(ads.consent(), accept);
        // The answer is all that is kept.
        const auto& kept =
            dynamic_cast<engine::MemoryPrefs&>(engine::PlayerPrefs::Store()).values();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept.begin()->first, LocalAds::kConsentKey);
    }
}

TEST_F(LocalAdsTest, NothingLoadsBeforeConsentOfflineOrWhenLoadsAreMadeToFail) {
    LocalAds ads(LocalAds::ConsentRule::AskOnce);
    std::vector<std::string> errors;
    // Adds one entry per attempt, either "loaded" or the error text, so the final list shows which
    // condition stopped each load.
    auto load = [&] {
        ads.Load(AdFormat::Rewarded, "unit", {},
                 [&](std::shared_ptr<FullScreenAd> ad, const std::string& error) {
                     errors.push_back(ad ? "loaded" : error);
                 });
    };
    load();
    // Even a refusal counts as gathered consent, which leaves the network as the next obstacle.
    ads.SetConsent(false);
    device->SetReachability(NetworkReachability::NotReachable);
    load();
    device->SetReachability(NetworkReachability::ViaCarrier);
    ads.FailLoads("no fill");
    load();
    // An empty value lifts the forced failure, so the last load succeeds.
    ads.FailLoads(std::nullopt);
    load();
    EXPECT_EQ(errors, (std::vector<std::string>{"consent has not been gathered",
                                                "no network connection", "no fill", "loaded"}));
}

TEST_F(LocalAdsTest, ARewardedCardPaysOnlyWhenWatchedAndAnAdShowsOnce) {
    // Under the default rule an ad loads without any consent step, so this test can go straight to
    // the card.
    LocalAds ads;
    std::shared_ptr<FullScreenAd> ad;
    ads.Load(AdFormat::Rewarded, "unit", {},
             [&](std::shared_ptr<FullScreenAd> loaded, const std::string&) { ad = loaded; });
    ASSERT_NE(ad, nullptr);
    std::vector<std::string> seen;
    ad->OnAdFullScreenContentOpened = [&] { seen.push_back("opened"); };
    ad->OnAdFullScreenContentClosed = [&] { seen.push_back("closed"); };
    ad->OnAdFullScreenContentFailed = [&](const std::string& m) { seen.push_back(m); };
    ad->Show([&](const Reward&) { seen.push_back("reward"); });
    // Closing without watched having run must produce no reward.
    screens->closed();
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "closed"})) << "closed before its end";
    EXPECT_FALSE(ad->CanShowAd());
    // A second Show puts up no card and reports its reason through the failure callback.
    ad->Show();
    EXPECT_EQ(seen.back(), "the ad was already shown");

    // An ad object is used up once shown, so the watched case needs a newly loaded one.
    ads.Load(AdFormat::Rewarded, "unit", {},
             [&](std::shared_ptr<FullScreenAd> loaded, const std::string&) { ad = loaded; });
    seen.clear();
    // The opened callback is not set on this ad, which is why "opened" is absent from the expected
    // list.
    ad->OnAdFullScreenContentClosed = [&] { seen.push_back("closed"); };
    ad->Show([&](const Reward&) { seen.push_back("reward"); });
    screens->watched();
    screens->closed();
    EXPECT_EQ(seen, (std::vector<std::string>{"reward", "closed"}));
}

}  // namespace
