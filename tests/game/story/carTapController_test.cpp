/*
 * Exercises the car's hold-to-drive control: holding gives the agent full speed, releasing lowers
 * it step by step until the agent is disabled, and holding again cancels the slow-down. Road
 * builds the car and one waypoint trigger; the tests press and release through the driver, then
 * run frames and read the agent. A waypoint passed while coasting changes the driver's stored
 * target, which the agent takes up at the next hold.
 */
#include "game/story/carTapController.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/story/updateTarget.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A car (agent, controller, tagged body) at the origin heading for a waypoint trigger at
// x = 3 whose next target lies off to the side.
struct Road {
    engine::World world;
    engine::GameObject* car = nullptr;
    carTapController* driver = nullptr;
    engine::NavMeshAgent* agent = nullptr;
    engine::Transform* first = nullptr;
    engine::Transform* second = nullptr;
    engine::GameObject* trigger = nullptr;

    Road() {
        world.BeginConstruction();
        car = engine::GameObject::Create("Car");
        car->tag = "car";
        car->AddComponent<engine::BoxCollider>();
        car->AddComponent<engine::Rigidbody>()->isKinematic = true;
        agent = car->AddComponent<engine::NavMeshAgent>();
        driver = car->AddComponent<carTapController>();
        trigger = engine::GameObject::Create("WayPoint1");
        trigger->transform()->SetPosition({3, 0, 0});
        auto* box = trigger->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        // Four units wide around x = 3, so the car touches the trigger well before it reaches the
        // waypoint itself.
        box->SetSize({4, 4, 4});
        first = trigger->transform();
        second = engine::GameObject::Create("WayPoint2")->transform();
        second->SetPosition({20, 0, 10});
        trigger->AddComponent<updateTarget>()->nextTarget = second;
        driver->firstWayPoint = first;
        world.EndConstruction();
    }
    void Run(double seconds) { world.RunSeconds(seconds, kFrame); }
};

TEST(carTapController, HoldingAgainWithinTheSlowDownIsBackToFullSpeedAtOnce) {
    for (double released : {0.5, 2.0, 4.0}) {
        SCOPED_TRACE(released);
        Road r;
        // Moves the waypoint, and its trigger with it, far out of reach, so speed is the one thing
        // that changes during the test.
        r.first->SetPosition({500, 0, 0});
        r.driver->tapButtonDown();
        r.Run(2.0);
        EXPECT_FLOAT_EQ(r.agent->speed, 14.0f);
        r.driver->taButtonUp();
        r.Run(released);
        // The speed drops by 1 for each full 0.3 s since the release: 0.5 s gives 1 step and 13,
        // 2.0 s gives 6 and 8, 4.0 s gives 13 and 1. The inner cast drops the unfinished step.
        EXPECT_FLOAT_EQ(r.agent->speed,
                        14.0f - static_cast<float>(static_cast<int>(released / 0.3)));
        r.driver->tapButtonDown();
        r.Run(kFrame);
        EXPECT_FLOAT_EQ(r.agent->speed, 14.0f);
        EXPECT_FALSE(r.driver->tempBool);
        // The first release's slow-down is gone: held on, the speed never drops.
        r.Run(1.0);
        // A slow-down still running would have taken three steps in this second and left 11.
        EXPECT_FLOAT_EQ(r.agent->speed, 14.0f);
        EXPECT_TRUE(r.agent->enabled());
    }
}

TEST(carTapController, ReleasedCarStopsAfterFourPointTwoSeconds) {
    Road r;
    r.first->SetPosition({500, 0, 0});
    r.driver->tapButtonDown();
    r.Run(1.0);
    r.driver->taButtonUp();
    // Fourteen steps of 0.3 s bring 14 down to 0 in 4.2 s; the checks fall at 4.1 s and 4.3 s
    // after the release.
    r.Run(4.2 - 0.1);
    EXPECT_TRUE(r.agent->enabled());
    r.Run(0.2);
    EXPECT_FALSE(r.agent->enabled());
    const glm::vec3 stopped = r.car->transform()->position();
    r.Run(1.0);
    EXPECT_EQ(r.car->transform()->position(), stopped);
}

TEST(carTapController, WaypointPassedWhileReleasedKeepsTheOldDestinationUntilHeld) {
    Road r;
    r.driver->tapButtonDown();
    r.Run(0.2);
    r.driver->taButtonUp();
    // At most 240 frames, or 4 s, which ends before the 4.2 s stop, so the car must reach the
    // trigger while it is still coasting.
    for (int f = 0; f < 240 && r.trigger->activeSelf(); ++f)
        r.Run(kFrame);
    ASSERT_FALSE(r.trigger->activeSelf());
    EXPECT_EQ(r.driver->firstWayPoint, r.second);
    // The driver already holds the second waypoint, but the agent keeps heading for the first
    // until the button is held again.
    EXPECT_LT(glm::distance(r.agent->destination(), r.first->position()), 0.01f);
    r.driver->tapButtonDown();
    r.Run(kFrame);
    EXPECT_LT(glm::distance(r.agent->destination(), r.second->position()), 0.01f);
}

}  // namespace
}  // namespace game
