/*
 * Checks an agent's movement over ground without obstacles: arrival times, turning, stopping,
 * switching off, warping and following a given path. A test adds an agent to a live world, gives
 * it a destination or a path, and ticks the world so that the agent moves; position, velocity and
 * path state are then read back. The path is there as soon as the destination is set, before a
 * frame has run. Settings such as speed may change while it walks and take effect in later frames.
 */
#include "engine/nav/NavMeshAgent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Log.h"
#include "engine/nav/NavigationSystem.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class NavMeshAgentTest : public ::testing::Test {
protected:
    World world;

    NavMeshAgent* Agent(const glm::vec3& at = {0, 0, 0}) {
        GameObject* go = GameObject::Create("Walker");
        go->transform()->SetPosition(at);
        return go->AddComponent<NavMeshAgent>();
    }
    // Runs frames until the agent is within its stopping distance; the scaled seconds taken.
    double SecondsToArrive(NavMeshAgent& agent, double limit = 60.0) {
        const double start = world.time().time;
        // An agent with no path reports 0 and so returns at once. The small slack absorbs float
        // rounding; the limit ends the wait for one that gets stuck, counted in game time, so it
        // works only while that time runs.
        while (agent.remainingDistance() > agent.stoppingDistance + 1e-4f &&
               world.time().time - start < limit)
            world.Tick(kFrame);
        return world.time().time - start;
    }
};

TEST_F(NavMeshAgentTest, ArrivesInTheTimeItsSpeedAndAccelerationAllow) {
    struct Case {
        const char* what;
        float speed, acceleration, stoppingDistance;
        bool autoBraking;
        double seconds;  // 10 units from rest
    };
    // For the second case, reaching speed 4 at 2 per second squared takes 2 s and 4 units, braking
    // the same, and the 2 units between take 0.5 s: 4.5 s in all. The short trip peaks at sqrt(2 *
    // 10), about 4.47, below its limit of 10.
    const Case cases[] = {
        // d / v, plus v / 2a to reach speed and v / 2a to brake.
        {"walker", 2, 8, 0, true, 10.0 / 2 + 2.0 / 8},
        {"slow to speed up", 4, 2, 0, true, 10.0 / 4 + 4.0 / 2},
        {"stops short", 2, 8, 1, true, 9.0 / 2 + 2.0 / 8},
        {"no braking", 2, 8, 0, false, 10.0 / 2 + 2.0 / 16},
        // Never reaches its top speed: half the way speeding up, half braking.
        {"short trip", 10, 2, 0, true, 2 * std::sqrt(10.0 / 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshAgent* agent = Agent();
        agent->speed = c.speed;
        agent->acceleration = c.acceleration;
        agent->stoppingDistance = c.stoppingDistance;
        agent->autoBraking = c.autoBraking;
        ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
        EXPECT_NEAR(SecondsToArrive(*agent), c.seconds, 2 * kFrame);  // within two frames
        // The wait may end within the slack, so one more frame lets the agent settle on its exact
        // stopping point with zero velocity.
        world.Tick(kFrame);
        EXPECT_NEAR(agent->transform->position().x, 10 - c.stoppingDistance, 1e-3);
        EXPECT_EQ(agent->velocity(), glm::vec3(0));
        EXPECT_TRUE(agent->hasPath());
        // Arrival keeps the path, so the finished walker is switched off before the next case adds
        // its own.
        agent->gameObject->SetActive(false);
    }
}

TEST_F(NavMeshAgentTest, RemainingDistanceShrinksEveryFrameUntilArrival) {
    NavMeshAgent* agent = Agent({0, 0, 0});
    EXPECT_FLOAT_EQ(agent->remainingDistance(), 0.0f);  // no path yet
    agent->SetDestination({0, 0, 6});
    EXPECT_FLOAT_EQ(agent->remainingDistance(), 6.0f);
    EXPECT_FALSE(agent->pathPending());
    float last = agent->remainingDistance();
    int frames = 0;
    while (agent->remainingDistance() > 0.0f && frames++ < 1000) {
        world.Tick(kFrame);
        ASSERT_LT(agent->remainingDistance(), last) << "frame " << frames;
        last = agent->remainingDistance();
    }
    EXPECT_EQ(agent->destination(), glm::vec3(0, 0, 6));
}

TEST_F(NavMeshAgentTest, TurnsTowardTheWayItGoesAtItsAngularSpeed) {
    NavMeshAgent* agent = Agent();
    agent->angularSpeed = 90;
    agent->SetDestination({100, 0, 0});  // to its right
    // Half a second at 90 degrees a second gives 45; a further second would allow 90 more, but
    // turning has to end at the heading of travel, 90.
    world.RunSeconds(0.5, kFrame);
    EXPECT_NEAR(agent->transform->eulerAngles().y, 45.0f, 0.5f);
    world.RunSeconds(1.0, kFrame);
    EXPECT_NEAR(agent->transform->eulerAngles().y, 90.0f, 0.01f);

    NavMeshAgent* fixed = Agent({0, 0, 5});
    fixed->updateRotation = false;
    fixed->SetDestination({100, 0, 5});
    world.RunSeconds(1.0, kFrame);
    EXPECT_NEAR(fixed->transform->eulerAngles().y, 0.0f, 1e-3f);
    EXPECT_GT(fixed->transform->position().x, 1.0f);
}

TEST_F(NavMeshAgentTest, IsStoppedHoldsItOnItsPath) {
    NavMeshAgent* agent = Agent();
    agent->SetDestination({10, 0, 0});
    world.RunSeconds(1.0, kFrame);
    agent->isStopped = true;
    // One frame for the stop to take effect; after it the position must stay exactly equal.
    world.Tick(kFrame);
    const glm::vec3 held = agent->transform->position();
    world.RunSeconds(2.0, kFrame);
    EXPECT_EQ(agent->transform->position(), held);
    EXPECT_EQ(agent->velocity(), glm::vec3(0));
    EXPECT_TRUE(agent->hasPath());

    agent->isStopped = false;
    // No new destination is set: the kept path is enough to go on.
    SecondsToArrive(*agent);
    EXPECT_NEAR(agent->transform->position().x, 10.0f, 1e-3f);
}

TEST_F(NavMeshAgentTest, SwitchedOffAgentNeitherMovesNorTakesADestination) {
    NavMeshAgent* agent = Agent();
    agent->SetDestination({10, 0, 0});
    world.RunSeconds(0.5, kFrame);
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->hasPath());
    const glm::vec3 at = agent->transform->position();
    world.RunSeconds(1.0, kFrame);
    EXPECT_EQ(agent->transform->position(), at);

    LogCapture log(LogCapture::Quiet);
    EXPECT_FALSE(agent->SetDestination({0, 0, 10}));
    EXPECT_FALSE(agent->SetDestination({0, 0, 10}));
    EXPECT_EQ(log.Count("NAV: 'Walker' is switched off; SetDestination ignored"), 1u);
    EXPECT_FALSE(agent->isOnNavMesh());

    agent->SetEnabled(true);
    // Switching off dropped the path, unlike isStopped, so the agent needs its destination again.
    EXPECT_TRUE(agent->SetDestination({10, 0, 0}));
    world.RunSeconds(0.5, kFrame);
    EXPECT_GT(agent->transform->position().x, at.x);
}

TEST_F(NavMeshAgentTest, LoweringSpeedSlowsItAtOnce) {
    NavMeshAgent* car = Agent();
    car->speed = 14;
    car->acceleration = 100;
    car->SetDestination({500, 0, 0});
    world.RunSeconds(1.0, kFrame);
    EXPECT_NEAR(glm::length(car->velocity()), 14.0f, 1e-3f);
    // Acceleration 100 allows a change of about 1.67 per frame, so a drop of 1 fits into the
    // single tick.
    car->speed = 13;
    world.Tick(kFrame);
    EXPECT_NEAR(glm::length(car->velocity()), 13.0f, 1e-3f);
}

TEST_F(NavMeshAgentTest, NewDestinationKeepsTheSpeedItHas) {
    NavMeshAgent* car = Agent();
    car->speed = 14;
    car->acceleration = 100;
    car->SetDestination({500, 0, 0});
    world.RunSeconds(1.0, kFrame);
    for (int i = 0; i < 30; ++i) {  // as a held race button does, every frame
        // If a new destination reset the velocity, one frame could restore just 1.67 of the 14.
        car->SetDestination({500, 0, 0});
        world.Tick(kFrame);
        ASSERT_NEAR(glm::length(car->velocity()), 14.0f, 1e-3f);
    }
}

TEST_F(NavMeshAgentTest, FrozenGameHoldsAgents) {
    NavMeshAgent* agent = Agent();
    agent->SetDestination({10, 0, 0});
    Time::SetTimeScale(0.0f);
    world.RunSeconds(1.0, kFrame);
    EXPECT_EQ(agent->transform->position(), glm::vec3(0));
}

TEST_F(NavMeshAgentTest, WarpMovesAtOnceAndDropsThePath) {
    NavMeshAgent* agent = Agent();
    agent->SetDestination({10, 0, 0});
    world.RunSeconds(0.5, kFrame);
    EXPECT_TRUE(agent->Warp({3, 0, 3}));
    EXPECT_EQ(agent->transform->position(), glm::vec3(3, 0, 3));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->destination(), glm::vec3(3, 0, 3));
    EXPECT_EQ(agent->velocity(), glm::vec3(0));
}

TEST_F(NavMeshAgentTest, UnreachableTargetIsApproachedAsFarAsTheGroundGoes) {
    world.Service<NavigationSystem>().SetWalkableArea({-5, 0, -5}, {5, 0, 5});
    NavMeshAgent* agent = Agent();
    ASSERT_TRUE(agent->SetDestination({20, 2, 0}));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Partial);
    SecondsToArrive(*agent);
    // The ground ends at x = 5, so the agent stops there and stays at height 0 although the target
    // is at 2.
    EXPECT_NEAR(agent->transform->position().x, 5.0f, 1e-3f);
    EXPECT_FLOAT_EQ(agent->transform->position().y, 0.0f);

    EXPECT_FALSE(agent->Warp({9, 0, 0}));
    EXPECT_TRUE(agent->isOnNavMesh());
}

TEST_F(NavMeshAgentTest, FollowsAGivenPathCornerByCorner) {
    NavMeshAgent* agent = Agent();
    NavMeshPath path;
    path.corners = {{0, 0, 0}, {0, 0, 4}, {3, 0, 4}};
    path.status = NavMeshPathStatus::Complete;
    ASSERT_TRUE(agent->SetPath(path));
    // 4 along Z plus 3 along X; the first corner is where the agent stands, so it steers for the
    // second.
    EXPECT_FLOAT_EQ(agent->remainingDistance(), 7.0f);
    EXPECT_EQ(agent->steeringTarget(), glm::vec3(0, 0, 4));
    SecondsToArrive(*agent);
    EXPECT_NEAR(glm::distance(agent->transform->position(), glm::vec3(3, 0, 4)), 0.0f, 1e-3f);

    // A path without corners is refused and also takes away the one the agent still held after
    // arriving.
    NavMeshPath none;
    EXPECT_FALSE(agent->SetPath(none));
    EXPECT_FALSE(agent->hasPath());
}

}  // namespace
