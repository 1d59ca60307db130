// The game's own ad cards in the menu scene, over the desktop network: the close button comes
// after its delay, and a rewarded card pays only when it has run to its end.
#include "content/ui/AdCards.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/ui/PointerRouter.h"
#include "game/services/AdsRespnseHandle.h"
#include "platform/LocalAds.h"
#include "platform/RecordingDevice.h"
#include "tests/content/SceneFixture.h"

namespace content {
namespace {

class AdCardsTest : public testing::SceneTest {
protected:
    AdCardsTest() {
        platform::Device::Install(std::make_unique<platform::RecordingDevice>());
        platform::Ads::Install(std::make_unique<platform::LocalAds>());
        world.LoadSceneImmediately(kMenuScene);
        world.RunFrames(3);
        cards = engine::FindObjectOfType<AdCards>();
        handler = game::AdsRespnseHandle::Instance();
    }
    ~AdCardsTest() override {
        platform::Ads::Install(nullptr);
        platform::Device::Install(nullptr);
    }

    bool CloseShown() const { return world.FindObject("AdCloseButton") != nullptr; }
    void TapClose() {
        world.Service<engine::PointerRouter>().Tap(
            engine::PointerRouter::CenterOf(world.FindObject("AdCloseButton")));
        world.RunFrames(2);
    }

    AdCards* cards = nullptr;
    game::AdsRespnseHandle* handler = nullptr;
};

TEST_F(AdCardsTest, TheCloseButtonComesAfterItsDelayAndClosesTheCard) {
    ASSERT_NE(cards, nullptr);
    ASSERT_TRUE(handler->isInsterstitialAdLoaded);
    handler->ShowInterstitialAd();
    world.RunFrames(1);
    ASSERT_TRUE(cards->showing());
    world.RunSeconds(cards->closeDelay - 0.5);
    EXPECT_FALSE(CloseShown());
    world.RunSeconds(1.0);
    ASSERT_TRUE(CloseShown());
    TapClose();
    EXPECT_FALSE(cards->showing());
    EXPECT_TRUE(handler->isInsterstitialAdLoaded) << "the next one was requested and came";
}

TEST_F(AdCardsTest, ARewardedCardPaysOnlyWhenClosedAfterItsEnd) {
    struct Case {
        const char* name;
        double closeAfter;  // seconds shown before the tap on close
        int rewards;
    };
    ASSERT_NE(cards, nullptr);
    for (const Case& c : {Case{"skipped", cards->closeDelay + 0.5, 0},
                          Case{"watched", cards->watchSeconds + 0.5, 1}}) {
        SCOPED_TRACE(c.name);
        int rewards = 0;
        handler->OnReward.AddListener([&] { ++rewards; });
        // Each case on a rewarded ad of its own.
        handler->LoadRewardAd();
        handler->ShowRewardedAd();
        world.RunSeconds(c.closeAfter);
        ASSERT_TRUE(CloseShown());
        TapClose();
        EXPECT_FALSE(cards->showing());
        EXPECT_EQ(rewards, c.rewards);
        handler->OnReward.RemoveAllListeners();
    }
}

}  // namespace
}  // namespace content
