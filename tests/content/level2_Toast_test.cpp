// The breakfast level played through its items and triggers, as the player's ray and body would.
#include "game/story/level2_Toast.h"

#include <gtest/gtest.h>

#include "StoryPlay.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/ui/Text.h"
#include "game/story/IKControl.h"
#include "game/story/interactableObject.h"
#include "game/story/timerCount.h"
#include "tests/shared/MorningLevels.h"

namespace {

class Level2Toast : public content::testing::StoryLevelTest {
protected:
    void SetUp() override {
        engine::PlayerPrefs::SetInt("unlockedMax", 1);
        Load(1);
        level = engine::FindObjectOfType<game::level2_Toast>();
        ASSERT_NE(level, nullptr);
    }
    std::string TimerShows() const {
        return timer()->timerText->GetComponent<engine::Text>()->text;
    }
    game::timerCount* timer() const { return hub->Timer->GetComponent<game::timerCount>(); }

    game::level2_Toast* level = nullptr;
};

TEST_F(Level2Toast, PlaysEveryObjectiveInOrderToSuccess) {
    WalkInto(level->checkPoint);
    Pick(level->untoastedPlate);
    Engage(level->toaster);

    // The toaster's countdown shows its seconds and ends one second after showing 0.
    const int seconds = static_cast<int>(timer()->_totalTime);
    EXPECT_GT(seconds, 0);
    EXPECT_LE(seconds, 10);  // short: the player waits it out
    EXPECT_EQ(TimerShows(), std::to_string(seconds));
    Frames(12);
    EXPECT_FALSE(GuideShows()) << "nothing to go to while the toast browns";
    ASSERT_TRUE(Until([&] { return TimerShows() == "0"; }, seconds + 0.5));
    EXPECT_TRUE(hub->Timer->activeInHierarchy());
    ASSERT_TRUE(Until([&] { return !hub->Timer->activeInHierarchy(); }, 1.1));
    EXPECT_EQ(Objective(), "Open the fridge door.");

    // Only the fridge door leads on: the jam inside is out of play until it opens.
    EXPECT_FALSE(Armed(level->JamBottle, "pickable"));
    Seconds(3);
    EXPECT_EQ(Objective(), "Open the fridge door.");
    Open(level->fridgeDoor);
    EXPECT_EQ(Objective(), "Pick up the jam bottle.");
    Pick(level->JamBottle);
    Engage(level->jamBottleShelf);
    Pick(level->toasterToast1);
    Pick(level->knife);

    // The knife spreads the jam, then the left hand lets go of it before the plate is armed.
    game::IKControl* ik = hub->_IK;
    EXPECT_NE(ik->LeftHandObj, nullptr);
    Frames(12);
    EXPECT_FALSE(GuideShows()) << "nothing to go to while the jam is spread";
    ASSERT_TRUE(Until([&] { return Armed(level->chinaPlate, "engage"); }, 5.5));
    EXPECT_EQ(ik->LeftHandObj, nullptr);
    EXPECT_TRUE(ik->ikActive);  // the right hand still holds the toast

    Engage(level->chinaPlate);
    Pick(level->toasterToast2);
    Engage(level->plateToasted2);
    EXPECT_EQ(Objective(), "Open the fridge and take a milk shake.");

    // Opened again (it closed by itself meanwhile), the fridge fires nothing.
    ASSERT_FALSE(level->fridgeDoor->GetComponent<game::interactableObject>()->triggered);
    Open(level->fridgeDoor);
    EXPECT_TRUE(level->fridgeDoor->GetComponent<game::interactableObject>()->triggered);
    EXPECT_EQ(Objective(), "Open the fridge and take a milk shake.");
    EXPECT_FALSE(level->JamBottle->activeSelf());

    Pick(level->shakeGlass);
    Pick(level->finalPlate);
    Engage(level->shakeTable);
    EXPECT_FALSE(SuccessShown());
    ASSERT_TRUE(Until([&] { return SuccessShown(); }, 1.2));

    const std::vector<std::string> expected(test_shared::kLevel2Objectives.begin(),
                                            test_shared::kLevel2Objectives.end());
    EXPECT_EQ(objectives, expected);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("unlockedMax"), 2);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
