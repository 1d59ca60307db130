/*
 * Checks which of the static cooking values change when their holder wakes in a world and which
 * keep what they had. Tests that need a starting value set it first, wake the holder through the
 * kit, then read the statics back. The values outlive a test, so the fixture resets them before
 * each one.
 */
#include <gtest/gtest.h>

#include "StateHolderTestKit.h"
#include "engine/World.h"
#include "game/core/StaticVariables_Cooking.h"

using namespace game;
using namespace game::testkit;

namespace {

class StaticVariablesCookingTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
    engine::World world;
};

TEST_F(StaticVariablesCookingTest, KeyAndFileNamesAreTheStoredOnes) {
    EXPECT_EQ(StaticVariables_Cooking::BG_Sound_Pref, "BG_Sound_Pref");
    EXPECT_EQ(StaticVariables_Cooking::File_Name_LockUnlock_Recipes_Info,
              "LockUnlock_Recipes_Info");
}

TEST_F(StaticVariablesCookingTest, WakingLeavesTheTimeScaleAlone) {
    // Zero differs from the running scale of 1, so a holder that reset the scale would be caught.
    engine::Time::SetTimeScale(0.0f);
    WakeHolder<StaticVariables_Cooking>(world);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(StaticVariablesCookingTest, TestingStartStartsTheGameInTesting) {
    WakeHolder<StaticVariables_Cooking>(world, StartMode::Testing, 5);
    EXPECT_TRUE(StaticVariables_Cooking::Is_Game_Start);
    EXPECT_TRUE(StaticVariables_Cooking::Is_In_Testing);
    // The level is passed as 5 and stored counting from zero, so 5 becomes 4.
    EXPECT_EQ(StaticVariables_Cooking::Level_ID, 4);
    EXPECT_EQ(StaticVariables_Cooking::MainCase_ID, 0);
}

TEST_F(StaticVariablesCookingTest, NormalStartClearsTesting) {
    // Both flags start as true, since a false one could not show that waking cleared it.
    StaticVariables_Cooking::Is_In_Testing = true;
    StaticVariables_Cooking::Is_Game_Start = true;
    WakeHolder<StaticVariables_Cooking>(world);
    EXPECT_FALSE(StaticVariables_Cooking::Is_In_Testing);
    EXPECT_FALSE(StaticVariables_Cooking::Is_Game_Start);
}

TEST_F(StaticVariablesCookingTest, WakingLeavesTheKitchenOnlyFlagsAlone) {
    StaticVariables_Cooking::Scene_Loaded_Successfully = true;
    StaticVariables_Cooking::Is_Recipe_Selected_Yet = true;
    StaticVariables_Cooking::Enable_LED_Tutorial = true;
    WakeHolder<StaticVariables_Cooking>(world);
    EXPECT_TRUE(StaticVariables_Cooking::Scene_Loaded_Successfully);
    EXPECT_TRUE(StaticVariables_Cooking::Is_Recipe_Selected_Yet);
    EXPECT_TRUE(StaticVariables_Cooking::Enable_LED_Tutorial);
}

}  // namespace
