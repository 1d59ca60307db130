/*
 * Checks a button of three states on plain objects, with no canvas: after each change of state,
 * Faces() reads back which of its images are on.
 */
#include "game/ui/Home_Menu_UI.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {
namespace {

// Which of the three state images show.
std::vector<bool> Faces(const Home_Menu_UI& b) {
    std::vector<bool> out;
    for (const engine::GameObject* go : b.All_Button_States)
        out.push_back(go->activeSelf());
    return out;
}

TEST(Home_Menu_UI, ShowsTheImageOfItsStateAndTheSecondFormKeepsALock) {
    engine::World world;
    Home_Menu_UI button;
    // The place in the list decides which image belongs to a state, so the order matters: Selected
    // is 0, UnSelected 1 and Locked 2.
    for (const char* name : {"Selected", "UnSelected", "Locked"})
        button.All_Button_States.push_back(engine::GameObject::Create(name));

    button.Update_Button_State(Button_States::Locked);
    EXPECT_EQ(Faces(button), (std::vector<bool>{false, false, true}));
    button.Update_Button_State2(Button_States::Selected);
    EXPECT_EQ(button._Button_State, Button_States::Locked);
    EXPECT_EQ(Faces(button), (std::vector<bool>{false, false, true}));

    button.Update_Button_State(Button_States::UnSelected);
    // The same call that left the lock alone above goes through now that the state is UnSelected.
    button.Update_Button_State2(Button_States::Selected);
    EXPECT_EQ(button._Button_State, Button_States::Selected);
    EXPECT_EQ(Faces(button), (std::vector<bool>{true, false, false}));
}

}  // namespace
}  // namespace game
