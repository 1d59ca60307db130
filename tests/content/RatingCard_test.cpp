// The store's rating card after the levels it follows, in the gameplay scene with the desktop
// store: it shows after the indexes the level flow asks at, and never again once answered.
#include "content/ui/RatingCard.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/ui/StoreLinks.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/ui/PointerRouter.h"
#include "game/core/GamePlayManager.h"
#include "game/core/PrefKeys.h"
#include "platform/LocalStoreReview.h"
#include "platform/RecordingDevice.h"
#include "tests/content/SceneFixture.h"
#include "tests/shared/ScrambledEggs.h"

namespace content {
namespace {

class RatingCardTest : public testing::SceneTest {
protected:
    RatingCardTest() {
        platform::Device::Install(std::make_unique<platform::RecordingDevice>());
        platform::StoreReview::Install(std::make_unique<platform::LocalStoreReview>(
            game::PrefKeys::DontShowMeAgain, kStorePageUrl));
        engine::PlayerPrefs::SetInt(game::PrefKeys::currentLevel,
                                    test_shared::ScrambledEggsLevel()->index);
        world.LoadSceneImmediately(kGameplayScene);
        world.RunFrames(2);
    }
    ~RatingCardTest() override {
        platform::StoreReview::Install(nullptr);
        platform::Device::Install(nullptr);
    }

    // Finishes level `index` and says whether the card shows a moment later.
    bool CardAfter(int index) {
        engine::PlayerPrefs::SetInt(game::PrefKeys::currentLevel, index);
        game::GamePlayManager::Instance()->success();
        world.RunSeconds(0.3);
        return world.FindObject("RatingCard") != nullptr;
    }
};

TEST_F(RatingCardTest, ShowsAfterTheChosenLevelsAndNeverAgainOnceAnswered) {
    std::vector<int> shownAfter;
    for (int index : {0, 1, 2, 3, 8}) {
        if (CardAfter(index)) {
            shownAfter.push_back(index);
            world.Service<engine::PointerRouter>().Tap(
                engine::PointerRouter::CenterOf(world.FindObject("RateLaterButton")));
            world.RunFrames(2);
        }
    }
    EXPECT_EQ(shownAfter, std::vector<int>{2});
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::PrefKeys::DontShowMeAgain), 1);
    for (int index : {9, 13, 18, 20})
        EXPECT_FALSE(CardAfter(index)) << index;
}

}  // namespace
}  // namespace content
