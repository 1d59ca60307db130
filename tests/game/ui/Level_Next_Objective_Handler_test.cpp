/*
 * Follows a list of destinations as they are switched on one by one, first by the handler's start
 * in the first frame and then by Update_Next_CP(). Current_CP is the index of the next destination
 * to switch on, so it equals the size of the list, 3, once they are all on.
 */
#include "game/ui/Level_Next_Objective_Handler.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

using Flags = std::vector<bool>;

// Three destinations; the first is on in the scene, as content sets it.
class LevelNextObjectiveHandlerTest : public ::testing::Test {
protected:
    engine::World world;
    Level_Next_Objective_Handler* handler =
        engine::GameObject::Create("Checkpoints")->AddComponent<Level_Next_Objective_Handler>();

    LevelNextObjectiveHandlerTest() {
        for (const char* n : {"CP0", "CP1", "CP2"}) {
            engine::GameObject* cp = engine::GameObject::Create(n);
            // The list is empty only for the first name, so CP0 starts on and the other two off.
            cp->SetActive(handler->Level_Destinations.empty());
            handler->Level_Destinations.push_back(cp);
        }
    }
    Flags Active() const {
        Flags f;
        for (engine::GameObject* cp : handler->Level_Destinations)
            f.push_back(cp->activeSelf());
        return f;
    }
};

TEST_F(LevelNextObjectiveHandlerTest, StartSwitchesOnTheSecondDestination) {
    EXPECT_EQ(Active(), (Flags{true, false, false}));
    world.RunFrames(1);
    EXPECT_EQ(Active(), (Flags{true, true, false}));
    EXPECT_EQ(handler->Current_CP, 2);
}

TEST_F(LevelNextObjectiveHandlerTest, UpdatePastTheLastDestinationDoesNothing) {
    world.RunFrames(1);
    EXPECT_TRUE(handler->CallMethod("Update_Next_CP"));
    EXPECT_EQ(Active(), (Flags{true, true, true}));
    EXPECT_EQ(handler->Current_CP, 3);

    // Switched off by hand, so a call that turned the last destination on again would be noticed.
    handler->Level_Destinations[2]->SetActive(false);
    handler->Update_Next_CP();
    EXPECT_EQ(Active(), (Flags{true, true, false}));
    EXPECT_EQ(handler->Current_CP, 3);
}

}  // namespace
}  // namespace game
