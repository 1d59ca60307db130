// The ads manager and its response handler over the desktop ad network, with screens that
// answer at once.
#include "game/services/AdManager_Intersititial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "game/core/PrefKeys.h"
#include "game/services/AdsRespnseHandle.h"
#include "game/services/ConsentController.h"
#include "platform/LocalAds.h"
#include "platform/RecordingDevice.h"

namespace game {
namespace {

// Cards that stay up until the test closes them (after watching them to the end, or not).
class TestScreens final : public platform::AdScreens {
public:
    // Grows by one for each card, so its size counts the cards shown and its last entry is the
    // newest.
    std::vector<platform::AdFormat> shown;
    // Callbacks of the newest card. They are empty until a card is shown, and calling an empty
    // std::function throws, so show an ad first.
    std::function<void()> watched, closed;

    // Consent is granted inside the call, so the start-up does not wait for a player.
    void AskConsent(std::function<void(bool)> answered) override { answered(true); }
    void ShowCard(platform::AdFormat format, bool, std::function<void()> opened,
                  std::function<void()> w, std::function<void()> c) override {
        shown.push_back(format);
        // Opening is reported at once, while the other two callbacks are stored for the test to
        // run in the order it wants. A second card overwrites those of the first.
        opened();
        watched = std::move(w);
        closed = std::move(c);
    }
};

// A handler that notes the cycle's calls with their time instead of passing them on.
class TimedHandler final : public AdsRespnseHandle {
public:
    std::vector<std::string> calls;
    // Neither override calls the base class, so no ad is requested and the loaded flag is not
    // changed from here.
    void LoadInterstitialAd() override { calls.push_back(Stamp("load")); }
    void ShowInterstitialAd() override { calls.push_back(Stamp("show")); }

private:
    // Rounds to whole seconds because calls land on frames: a call at 10.02 s is noted as 10.
    static std::string Stamp(const char* what) {
        return std::string(what) + " " + std::to_string(std::lround(engine::Time::time()));
    }
};

class AdsTest : public ::testing::Test {
protected:
    AdsTest() : log(engine::LogCapture::Quiet) {
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
        auto made = std::make_unique<platform::RecordingDevice>();
        // Ownership moves to Install on the next line, so the plain pointer has to be taken first.
        // The same goes for the ad network below.
        device = made.get();
        platform::Device::Install(std::move(made));
        auto network = std::make_unique<platform::LocalAds>();
        ads = network.get();
        platform::Ads::Install(std::move(network));
        Fresh();
    }
    ~AdsTest() override {
        // The world goes first, so its components are destroyed while the device and the ad
        // network are still installed.
        world.reset();
        platform::Ads::Install(nullptr);
        platform::Device::Install(nullptr);
    }

    // A new world with the screens in it (one world at a time).
    void Fresh() {
        // Assigning the new world directly would construct it before the old one is destroyed,
        // leaving two alive for a moment.
        world.reset();
        world = std::make_unique<engine::World>();
        screens = engine::GameObject::Create("Screens")->AddComponent<TestScreens>();
    }

    // The manager's object as the scene builds it; `handler` is bound to its events.
    template <class Handler = AdsRespnseHandle>
    Handler* Build() {
        // Everything up to EndConstruction() counts as building one object, so the consent
        // reference and the event bindings are in place before construction ends.
        engine::World::Get().BeginConstruction();
        engine::GameObject* go = engine::GameObject::Create("AdManager");
        auto* consent = go->AddComponent<ConsentController>();
        // Replaces the pointer from an earlier call, so a test that builds twice must keep the
        // first manager itself.
        manager = go->AddComponent<AdManager_Intersititial>();
        manager->_consentController = consent;
        auto* handler = go->AddComponent<Handler>();
        BindAdEvents(*manager, *handler);
        engine::World::Get().EndConstruction();
        return handler;
    }

    engine::LogCapture log;
    std::unique_ptr<engine::World> world;
    platform::RecordingDevice* device = nullptr;
    platform::LocalAds* ads = nullptr;
    TestScreens* screens = nullptr;
    AdManager_Intersititial* manager = nullptr;
};

TEST_F(AdsTest, NoAdsStopsInterstitialsButRewardedAdsStillLoad) {
    for (int noAds : {0, 1}) {
        SCOPED_TRACE(noAds);
        Fresh();
        // Set before the manager is built, so its start-up already sees the choice.
        engine::PlayerPrefs::SetInt(PrefKeys::No_Ads, noAds);
        AdsRespnseHandle* handler = Build();
        world->RunFrames(3);
        EXPECT_EQ(handler->isInsterstitialAdLoaded, noAds == 0);
        EXPECT_TRUE(handler->isRewardedAdLoaded);
        handler->ShowInterstitialAd();
        handler->ShowRewardedAd();
        // With ads allowed, both calls show a card. With them turned off, the interstitial call
        // shows nothing and the rewarded card is the only one.
        EXPECT_EQ(screens->shown.size(), noAds == 0 ? 2u : 1u);
        EXPECT_EQ(screens->shown.back(), platform::AdFormat::Rewarded);
    }
}

TEST_F(AdsTest, AClosedInterstitialIsFollowedByTheNextRequest) {
    AdsRespnseHandle* handler = Build();
    world->RunFrames(3);
    // Start-up has already made requests, so the test compares against this count instead of a
    // fixed number.
    const int loads = ads->loads();
    handler->ShowInterstitialAd();
    ASSERT_EQ(screens->shown.size(), 1u);
    // Runs the close handling directly. No frame follows, so the next ad must be requested and
    // ready within this call.
    screens->closed();
    EXPECT_EQ(ads->loads(), loads + 1);
    ASSERT_NE(manager->interstitialAd, nullptr);
    EXPECT_TRUE(manager->interstitialAd->CanShowAd());
}

TEST_F(AdsTest, ARewardIsPaidOnlyForACardWatchedToItsEndAndClosed) {
    struct Case {
        const char* name;
        std::vector<std::string> order;  // what the card does
        int rewards;
    };
    // Closing is the last step in both cases, so the difference in reward comes from having
    // watched to the end.
    const Case cases[] = {
        {"watched, then closed", {"watched", "closed"}, 1},
        {"closed before its end", {"closed"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        AdsRespnseHandle* handler = Build();
        int rewards = 0;
        handler->OnReward.AddConfigured([&] { ++rewards; });
        world->RunFrames(3);
        const int loads = ads->loads();
        handler->ShowRewardedAd();
        for (const std::string& step : c.order)
            (step == "watched" ? screens->watched : screens->closed)();
        EXPECT_EQ(rewards, c.rewards);
        // Stays true after the payment, so it also tells whether this card earned its reward.
        EXPECT_EQ(handler->canGiveReward, c.rewards == 1);
        EXPECT_EQ(ads->loads(), loads + c.rewards) << "the next rewarded ad follows a reward";
    }
}

// Calls the two handler events directly, without a card. The first leaves its mark, and the
// second, finding the other's mark, pays, clears both and requests the next ad.
TEST_F(AdsTest, RewardAndCloseInEitherOrderPayOnceAndReloadOnce) {
    for (bool rewardFirst : {true, false}) {
        SCOPED_TRACE(rewardFirst);
        Fresh();
        AdsRespnseHandle* handler = Build();
        int rewards = 0;
        handler->OnReward.AddConfigured([&] { ++rewards; });
        // No frames run between here and the final check, so the one extra request can only come
        // from the two events.
        const int loads = ads->loads();
        if (rewardFirst) {
            handler->RewardedAdEarnRewardEvent();
            handler->RewardedAdCloseEvent();
        } else {
            handler->RewardedAdCloseEvent();
            handler->RewardedAdEarnRewardEvent();
        }
        EXPECT_EQ(rewards, 1);
        EXPECT_TRUE(handler->canGiveReward);
        EXPECT_FALSE(handler->isRewardAdClose);
        EXPECT_FALSE(handler->isRewardAdCompleted);
        EXPECT_EQ(ads->loads(), loads + 1);
    }
}

TEST_F(AdsTest, OfflineRequestsShareOneWaitAndTheNetworkBringsOneStart) {
    // Must come before Build(), so that the start-up finds no network and begins waiting.
    device->SetReachability(platform::NetworkReachability::NotReachable);
    AdsRespnseHandle* handler = Build();
    world->RunFrames(2);
    EXPECT_FALSE(manager->isInternetAvailable);
    EXPECT_TRUE(manager->isInternetCheckingStart);
    // Two more requests arrive while the first wait is running. They must join it, since separate
    // waits would each load an ad later and push the final count above 2.
    manager->RequestAndLoadInterstitialAd();
    manager->RequestAndLoadInterstitialAd();
    world->RunFrames(5);
    EXPECT_EQ(ads->loads(), 0);
    device->SetReachability(platform::NetworkReachability::ViaLocalArea);
    world->RunFrames(4);
    EXPECT_TRUE(manager->isAdManagerInit);
    EXPECT_FALSE(manager->isInternetCheckingStart);
    EXPECT_TRUE(handler->isInsterstitialAdLoaded);
    // One interstitial and the first rewarded ad.
    EXPECT_EQ(ads->loads(), 2);
}

TEST_F(AdsTest, AFailedLoadIsRequestedAgainWhenTheNetworkComesBack) {
    ads->FailLoads("no fill");
    AdsRespnseHandle* handler = Build();
    world->RunFrames(3);
    EXPECT_FALSE(handler->isInsterstitialAdLoaded);
    // Loads work again from here, but nothing is loaded until a new request is made.
    ads->FailLoads(std::nullopt);
    // The request is made while offline, so it waits instead of loading. Restoring the network
    // afterwards is what sets it off.
    device->SetReachability(platform::NetworkReachability::NotReachable);
    manager->RequestAndLoadInterstitialAd();
    device->SetReachability(platform::NetworkReachability::ViaCarrier);
    world->RunFrames(3);
    EXPECT_TRUE(handler->isInsterstitialAdLoaded);
}

TEST_F(AdsTest, ConsentThatCannotBeGatheredIsLoggedAndNothingStarts) {
    // This replaces the network that `ads` points to, so `ads` must not be used in the rest of
    // this test.
    platform::Ads::Install(
        std::make_unique<platform::LocalAds>(platform::LocalAds::ConsentRule::AskOnce));
    screens->gameObject->SetActive(false);  // no consent form to show
    Build();
    world->RunFrames(3);
    EXPECT_TRUE(log.Contains("Failed to gather consent with error: no consent form to show"));
    // The default of -1 tells a stored refusal, 0, from a preference that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::Consent, -1), 0);
    EXPECT_FALSE(manager->isAdManagerInit);
}

TEST_F(AdsTest, ALaterCopyDestroysItsObjectAndTheFirstSurvivesSceneLoads) {
    Build();
    AdManager_Intersititial* first = manager;
    world->RunFrames(1);
    Build();
    // Lets the copy's destruction take effect before the managers are counted. `manager` now
    // refers to that copy, so the checks use `first`.
    world->RunFrames(1);
    EXPECT_EQ(AdManager_Intersititial::Instance(), first);
    EXPECT_EQ(engine::FindObjectsOfType<AdManager_Intersititial>().size(), 1u);
}

TEST_F(AdsTest, TheTimedCycleAsksAtTenSecondsAndShowsAtSixtyEachPeriod) {
    // Nothing loads, so every period asks before it shows.
    engine::PlayerPrefs::SetInt(PrefKeys::No_Ads, 1);
    TimedHandler* handler = Build<TimedHandler>();
    // Both durations count from the start of a period: the request comes 10 s in, not 10 s before
    // the show at 60.
    handler->isTimeBaseAd = true;
    handler->timeForAd = 60;
    handler->durrantionOfLoadAd = 10;
    handler->isInsterstitialAdLoaded = false;
    // Covers two full periods. The second starts at the show at 60, giving 60 + 10 = 70 and 60 +
    // 60 = 120, and the run ends before a third request at 130.
    world->RunSeconds(121.0);
    EXPECT_EQ(handler->calls,
              (std::vector<std::string>{"load 10", "show 60", "load 70", "show 120"}));
}

}  // namespace
}  // namespace game
