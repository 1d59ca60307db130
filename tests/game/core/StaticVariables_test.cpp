/*
 * Checks that waking the StaticVariables holder sets the time scale back to 1 and clears the
 * game-started flag, even for a testing start.
 */
#include <gtest/gtest.h>

#include "StateHolderTestKit.h"
#include "engine/World.h"
#include "game/core/StaticVariables.h"

using namespace game;
using namespace game::testkit;

namespace {

class StaticVariablesTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
    engine::World world;
};

TEST_F(StaticVariablesTest, WakingRestoresTheTimeScale) {
    engine::Time::SetTimeScale(0.0f);
    WakeHolder<StaticVariables>(world);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(StaticVariablesTest, TestingStartLeavesTheGameNotStarted) {
    // Set beforehand so the false below has to come from waking, not from the reset.
    StaticVariables::Is_Game_Start = true;
    WakeHolder<StaticVariables>(world, StartMode::Testing, 5);
    EXPECT_FALSE(StaticVariables::Is_Game_Start);
    EXPECT_FALSE(StaticVariables_Cooking::Is_In_Testing);
}

}  // namespace
