// The first level played through its items and triggers, as the player's ray and body would.
#include "game/story/Level1_Start.h"

#include <gtest/gtest.h>

#include "StoryPlay.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Transform.h"
#include "engine/controllers/ControllerHooks.h"
#include "game/story/raycastModule.h"
#include "game/tutorial/TutorialReferenceManager.h"

namespace {

class Level1Start : public content::testing::StoryLevelTest {
protected:
    void SetUp() override {
        Load(0);
        level = engine::FindObjectOfType<game::Level1_Start>();
        ASSERT_NE(level, nullptr);
        tutorials = game::TutorialReferenceManager::Instance();
        ASSERT_NE(tutorials, nullptr);
    }
    // Until she is up and the first objective shows; nothing to go to meanwhile.
    void WakeUp() {
        ASSERT_TRUE(Until(
            [&] {
                EXPECT_FALSE(GuideShows()) << "while waking up";
                return PanelShown();
            },
            6.0));
    }

    game::Level1_Start* level = nullptr;
    game::TutorialReferenceManager* tutorials = nullptr;
};

TEST_F(Level1Start, PlaysFromWakingUpToSuccess) {
    ASSERT_EQ(level->instructions.size(), 3u);
    WakeUp();
    EXPECT_EQ(Objective(), level->instructions[0]);
    Frames(12);
    EXPECT_TRUE(GuideShows());  // the way to the wash basin

    WalkInto(level->checkPoint);
    // The whole face wash runs with the objective panel hidden.
    double hidden = 0;
    while (!PanelShown() && hidden < 13.0) {
        EXPECT_FALSE(GuideShows()) << "while washing, at " << hidden << " s";
        Frames(1);
        hidden += kFrame;
    }
    EXPECT_NEAR(hidden, 11.0, 0.1);
    EXPECT_EQ(Objective(), level->instructions[1]);

    Pick(level->TeethBrush);
    EXPECT_EQ(Objective(), level->instructions[2]);
    // The toothpaste is offered a second later.
    ASSERT_TRUE(Until([&] { return level->ToothPaste->CompareTag("pickable"); }, 1.5));
    Pick(level->ToothPaste);
    EXPECT_FALSE(SuccessShown());
    ASSERT_TRUE(Until([&] { return SuccessShown(); }, 10.0));

    EXPECT_EQ(objectives, level->instructions);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("unlockedMax"), 1);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(Level1Start, StickHintAtStartThenTheLookAroundHintForFiveSeconds) {
    EXPECT_FALSE(tutorials->joyStickMovementTutorial->activeInHierarchy());
    WakeUp();
    EXPECT_TRUE(tutorials->tutorialPanel->activeInHierarchy());
    EXPECT_TRUE(tutorials->joyStickMovementTutorial->activeInHierarchy());
    EXPECT_FALSE(tutorials->lookAroundTutorial->activeInHierarchy());

    // Walking out of the bedroom swaps the stick hint for the look-around hint.
    WalkInto(engine::GameObject::Find("LookAroundCheck"));
    EXPECT_FALSE(tutorials->joyStickMovementTutorial->activeInHierarchy());
    EXPECT_TRUE(tutorials->lookAroundTutorial->activeInHierarchy());
    Seconds(4.8);
    EXPECT_TRUE(tutorials->lookAroundTutorial->activeInHierarchy());
    Seconds(0.4);
    EXPECT_FALSE(tutorials->lookAroundTutorial->activeInHierarchy());
}

TEST_F(Level1Start, FirstDoorTheRayRestsOnSwapsTheLookAroundHintForTheActionHint) {
    WakeUp();
    WalkInto(engine::GameObject::Find("LookAroundCheck"));
    ASSERT_TRUE(tutorials->lookAroundTutorial->activeInHierarchy());
    EXPECT_FALSE(tutorials->joyButtonActionTutorial->activeSelf());

    // Back in the bedroom, looking straight at its door from a step away.
    hub->thirdPerson->transform()->SetPosition(level->momPos->position());
    const glm::vec3 leaf = hub->bedRoomDoor->transform()->TransformPoint({0.45f, 1.0f, 0.0f});
    const glm::vec3 eye = leaf + glm::vec3(0.0f, 0.0f, 1.5f);
    game::raycastModule* ray = game::raycastModule::Instance();
    ray->transform->SetPositionAndRotation(eye, engine::LookRotation(leaf - eye));
    ray->CastRay();
    EXPECT_TRUE(ray->actionButton->activeSelf());
    EXPECT_FALSE(tutorials->lookAroundTutorial->activeSelf());
    EXPECT_TRUE(tutorials->joyButtonActionTutorial->activeInHierarchy());
}

}  // namespace
