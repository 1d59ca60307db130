/*
 * Checks a tutorial hand that is switched on by Lerp_To, waits for Activate_Start_now, slides to
 * its target and then plays its tap state. Tutorial supplies the hand, an animator and two
 * targets; the tests step fixed frames and follow position, animator state and the routine handle
 * in _Delay. Switching the object off or giving a new target ends the running move.
 */
#include "game/interaction/Hand_Movement.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

namespace game {
namespace {

// Frames of 1/16 s: a move advances 0.09375 a frame and arrives on the 11th.
constexpr double kFrame = 1.0 / 16.0;

// The pointing hand (switched off, as in the tutorial canvas) and two buttons to point at.
struct Tutorial {
    engine::World world;
    Hand_Movement* hand = nullptr;
    engine::Animator* animator = nullptr;
    engine::Transform* pick = engine::GameObject::Create("Pick_Button")->transform();
    engine::Transform* place = engine::GameObject::Create("Place_Button")->transform();

    Tutorial() {
        pick->SetPosition({3, 0, 0});
        place->SetPosition({0, 4, 0});
        world.BeginConstruction();
        engine::GameObject* go = engine::GameObject::Create("Tutorial_Hand");
        // The object is inactive before the component is added, so its first switch-on comes from
        // Lerp_To inside a test.
        go->SetActive(false);
        hand = go->AddComponent<Hand_Movement>();
        auto controller = std::make_shared<engine::AnimatorController>("Hand");
        // The states carry no clip, because the tests read only the name of the current state.
        controller->AddState("Appear", nullptr);
        controller->AddState("Fingure_Tap", nullptr);
        controller->SetDefaultState("Appear");
        animator = go->AddComponent<engine::Animator>();
        animator->controller = controller;
        world.EndConstruction();
    }
    void Frames(int n) { world.RunFrames(n, kFrame); }
    glm::vec3 at() const { return hand->transform->position(); }
    bool tapped() const { return animator->GetCurrentStateName() == "Fingure_Tap"; }
};

TEST(Hand_Movement, WaitsForItsAppearanceThenSlidesToTheTargetAndTaps) {
    Tutorial t;
    t.hand->Lerp_To(t.pick);
    EXPECT_TRUE(t.hand->gameObject->activeSelf());
    // Ten frames would nearly finish a move, so standing still shows that the hand is waiting for
    // the start call.
    t.Frames(10);
    EXPECT_EQ(t.at(), glm::vec3(0, 0, 0));

    t.hand->Activate_Start_now();
    // Five frames bring the progress to 0.46875, so the hand must be between the ends. Ten more
    // make fifteen, past the eleventh on which it arrives.
    t.Frames(5);
    EXPECT_GT(t.at().x, 0.5f);
    EXPECT_LT(t.at().x, 2.5f);
    EXPECT_FALSE(t.tapped());
    t.Frames(10);
    EXPECT_NEAR(glm::distance(t.at(), glm::vec3(3, 0, 0)), 0, 1e-5f);
    EXPECT_TRUE(t.tapped());
    EXPECT_FALSE(t.hand->_Delay.IsRunning());
}

TEST(Hand_Movement, AHandAlreadyThereTapsAtOnce) {
    Tutorial t;
    t.hand->Lerp_To(t.pick);
    // The hand is 0.1 from its target, near enough to skip the slide; it taps where it stands and
    // is not moved onto 3.
    t.hand->Set_Pos({2.9f, 0, 0});
    t.hand->Activate_Start_now();
    t.Frames(1);
    EXPECT_EQ(t.at(), glm::vec3(2.9f, 0, 0));
    EXPECT_TRUE(t.tapped());
}

TEST(Hand_Movement, ANewTargetAbandonsTheMoveUnderWay) {
    Tutorial t;
    t.hand->Lerp_To(t.pick);
    t.hand->Activate_Start_now();
    t.Frames(4);
    // The handle is copied before the second Lerp_To, so it still refers to the first move
    // whatever _Delay holds afterwards.
    const engine::RoutineHandle first = t.hand->_Delay;
    t.hand->Lerp_To(t.place);
    EXPECT_FALSE(first.IsRunning());
    // The start call is not repeated: the hand is already switched on and started, so the new move
    // gets under way without it.
    t.Frames(15);
    EXPECT_NEAR(glm::distance(t.at(), glm::vec3(0, 4, 0)), 0, 1e-5f);
}

TEST(Hand_Movement, SwitchingOffStopsTheMoveAndSwitchingOnWaitsAgain) {
    Tutorial t;
    t.hand->Lerp_To(t.pick);
    t.hand->Activate_Start_now();
    t.Frames(3);
    const engine::RoutineHandle move = t.hand->_Delay;
    t.hand->gameObject->SetActive(false);
    EXPECT_FALSE(move.IsRunning());

    const glm::vec3 stopped = t.at();
    // Switching on again clears StartNow and takes the current place as Ini_Pos, so Reset_Pos
    // returns to where the hand stopped and not to the origin.
    t.hand->gameObject->SetActive(true);
    EXPECT_FALSE(t.hand->StartNow);
    EXPECT_EQ(t.hand->Ini_Pos, stopped);
    t.hand->Set_Pos({9, 9, 9});
    t.hand->Reset_Pos();
    EXPECT_EQ(t.at(), stopped);
}

}  // namespace
}  // namespace game
