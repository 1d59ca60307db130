/*
 * Shows an objective on a banner and follows it through its wait, during which the info button is
 * hidden. Show_Objective() switches the banner on, keeps the text for a later showing and starts
 * the wait; when that ends, the banner goes off and the button comes back.
 */
#include "game/ui/Objective_FewSec.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"

namespace game {
namespace {

// A banner with its text on a child, and the HUD's info button beside it.
class ObjectiveFewSecTest : public ::testing::Test {
protected:
    engine::World world;
    engine::GameObject* bannerObj = engine::GameObject::Create("Banner");
    Objective_FewSec* banner = bannerObj->AddComponent<Objective_FewSec>();
    engine::Text* text =
        engine::GameObject::Create("Label", bannerObj->transform())->AddComponent<engine::Text>();
    engine::GameObject* infoButton = engine::GameObject::Create("Info");

    ObjectiveFewSecTest() {
        banner->FiveSec_Text = text;
        banner->_Button = infoButton;
        bannerObj->SetActive(false);
        // Frames long enough to reach the banner's 50 000 s wait in a few steps.
        world.time().maximumDeltaTime = 100000.0f;
        // The fixed step is raised as well, so that one long frame is not cut into a huge number
        // of short ones.
        world.time().fixedDeltaTime = 100000.0f;
    }
};

TEST_F(ObjectiveFewSecTest, SecondTextInTheSameFrameWins) {
    banner->Show_Objective("Pick the frying pan.");
    EXPECT_TRUE(banner->CallMethod("Show_Objective", std::string("Turn ON the stove.")));
    world.RunFrames(2);

    EXPECT_EQ(text->text, "Turn ON the stove.");
    EXPECT_EQ(banner->lastObj_text, "Turn ON the stove.");
    EXPECT_TRUE(bannerObj->activeSelf());
    // A single routine is left, so the second call replaced the first wait and did not add
    // another.
    EXPECT_EQ(world.RunningRoutineCount(), 1u);
}

TEST_F(ObjectiveFewSecTest, InfoButtonIsHiddenWhileTheBannerIsUp) {
    banner->Show_Objective("Open the fridge.");
    EXPECT_FALSE(infoButton->activeSelf());
    // One second short of the wait; the 2 s frame further down carries it past the end.
    world.RunFrames(1, 49999.0);
    EXPECT_FALSE(infoButton->activeSelf());
    EXPECT_TRUE(bannerObj->activeSelf());

    world.RunFrames(1, 2.0);
    EXPECT_TRUE(infoButton->activeSelf());
    EXPECT_FALSE(bannerObj->activeSelf());
    EXPECT_EQ(text->text, "Open the fridge.");
}

TEST_F(ObjectiveFewSecTest, ShowingAgainRestartsTheWait) {
    banner->Show_Objective("Open the fridge.");
    world.RunFrames(1, 40000.0);
    banner->Show_Objective(banner->lastObj_text);  // the info button's press
    // 80 000 s have now passed since the first call but only 40 000 since the second, so the
    // banner is still up only if the count began anew.
    world.RunFrames(1, 40000.0);
    EXPECT_TRUE(bannerObj->activeSelf());
    EXPECT_FALSE(infoButton->activeSelf());
    EXPECT_EQ(text->text, "Open the fridge.");
}

TEST_F(ObjectiveFewSecTest, WorksWithoutAnInfoButton) {
    banner->_Button = nullptr;
    banner->Show_Objective("Wash the plate.");
    world.RunFrames(1, 50001.0);
    EXPECT_EQ(text->text, "Wash the plate.");
    EXPECT_FALSE(bannerObj->activeSelf());
}

}  // namespace
}  // namespace game
