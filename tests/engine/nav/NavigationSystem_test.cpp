/*
 * Checks path finding over a mesh built from the colliders in a room: detours around walls, doors
 * that open and shut, partial paths, and agents walking the result. The fixture builds the scene,
 * but a test must call Build before it asks for paths, since without a mesh the ground counts as
 * open. Door state is read after the build, so turning or disabling the door changes later paths
 * with no rebuild, while moving a wall marks the mesh stale and shows in paths after Rebuild.
 */
#include "engine/nav/NavigationSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A 10 x 10 m floor cut in two along z = 0 by a wall whose only doorway (0.9 m) is at x = 2,
// with a door in it; a sealed 2 x 2 m closet in the north-west corner; a pillar in the south.
class NavMeshRoom : public ::testing::Test {
protected:
    // Declared before the world, so it is constructed first and destroyed last and also catches
    // what the world logs while starting and ending.
    LogCapture log{LogCapture::Quiet};
    World world;
    GameObject* wallEast = nullptr;
    GameObject* door = nullptr;
    BoxCollider* doorLeaf = nullptr;

    // The gap runs from x = 1.55 to 2.45; walls, lintel, door and the crossing check derive from
    // these two values, so they stay in step.
    static constexpr float kGapX = 2.0f;
    static constexpr float kGapHalf = 0.45f;

    GameObject* Box(const std::string& name, const glm::vec3& at, const glm::vec3& size,
                    Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetLocalPosition(at);
        go->AddComponent<BoxCollider>()->SetSize(size);
        return go;
    }

    NavMeshRoom() {
        Box("Floor", {0, -0.1f, 0}, {10, 0.2f, 10});
        // Reaches from the floor's edge at -5 to the gap at 1.55: centre -1.725, width 6.55.
        Box("WallWest", {(-5.0f + kGapX - kGapHalf) / 2, 1.4f, 0},
            {kGapX - kGapHalf + 5.0f, 2.8f, 0.12f});
        wallEast = Box("WallEast", {(5.0f + kGapX + kGapHalf) / 2, 1.4f, 0},
                       {5.0f - kGapX - kGapHalf, 2.8f, 0.12f});
        Box("Lintel", {kGapX, 2.4f, 0}, {2 * kGapHalf, 0.8f, 0.12f});
        // A hinged door: the pivot at the hinge, the leaf's collider reaching across the gap.
        door = GameObject::Create("Door");
        door->tag = "door";
        // The hinge stands at x = 1.55; the collider's centre, 0.45 further, makes the leaf span
        // the gap to 2.45 exactly.
        door->transform()->SetPosition({kGapX - kGapHalf, 0, 0});
        doorLeaf = door->AddComponent<BoxCollider>();
        doorLeaf->SetSize({2 * kGapHalf, 2.0f, 0.05f});
        doorLeaf->SetCenter({kGapHalf, 1.0f, 0});
        // The closet: four walls around (-3.5, 3.5), no way in.
        Box("ClosetS", {-3.5f, 1.4f, 2.4f}, {2.3f, 2.8f, 0.12f});
        // The walls are 2.3 long and stand 2.2 apart, so they overlap at the corners and leave no
        // gap.
        Box("ClosetN", {-3.5f, 1.4f, 4.6f}, {2.3f, 2.8f, 0.12f});
        Box("ClosetW", {-4.6f, 1.4f, 3.5f}, {0.12f, 2.8f, 2.3f});
        Box("ClosetE", {-2.4f, 1.4f, 3.5f}, {0.12f, 2.8f, 2.3f});
        Box("Pillar", {3.0f, 1.0f, -3.0f}, {1.6f, 2.0f, 1.6f});
        // Neither a trigger nor a moving body is an obstacle.
        GameObject* zone = GameObject::Create("Zone");
        zone->transform()->SetPosition({-2, 1, -2});
        auto* trigger = zone->AddComponent<SphereCollider>();
        trigger->SetRadius(1.0f);
        trigger->isTrigger = true;
    }

    NavigationSystem& nav() { return world.Service<NavigationSystem>(); }

    void OpenDoor() {
        // Turning by -90 degrees about Y swings the leaf from +X to +Z, so it stands north of the
        // wall beside the gap's west edge.
        door->transform()->SetRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0)));
    }

    // Whether the way crosses z = 0 only through the doorway.
    static bool CrossesOnlyThroughTheDoorway(const NavMeshPath& path) {
        for (size_t i = 1; i < path.corners.size(); ++i) {
            const glm::vec3 a = path.corners[i - 1];
            const glm::vec3 b = path.corners[i];
            // Both ends are on one side, so there is no crossing. A point at z = 0 counts as
            // north.
            if ((a.z < 0) == (b.z < 0))
                continue;
            // The signs differ here, so the divisor is not zero. From (0, -1) to (4, 1) t is -1 /
            // -2 = 0.5 and x is 2, the middle of the doorway.
            const float t = a.z / (a.z - b.z);
            const float x = a.x + (b.x - a.x) * t;
            if (std::abs(x - kGapX) > kGapHalf)
                return false;
        }
        // A path that stays on one side also gets here, so callers check separately whether it
        // crossed.
        return true;
    }
};

TEST_F(NavMeshRoom, PathsGoAroundWallsThroughTheDoorwayAndStopAtShutDoors) {
    enum class DoorIs { Shut, Open, Off };
    struct Case {
        const char* what;
        DoorIs doorIs;
        glm::vec3 from, to;
        NavMeshPathStatus status;
        bool crossesWall;  // the path ends on the other side of the wall
    };
    const Case cases[] = {
        {"same side", DoorIs::Shut, {-3, 0, -2}, {-1, 0, -4}, NavMeshPathStatus::Complete, false},
        {"around the pillar",
         DoorIs::Shut,
         {1, 0, -3},
         {4.6f, 0, -3},
         NavMeshPathStatus::Complete,
         false},
        {"through the trigger",
         DoorIs::Shut,
         {-4, 0, -2},
         {0, 0, -2},
         NavMeshPathStatus::Complete,
         false},
        {"door shut", DoorIs::Shut, {-3, 0, -2}, {-3, 0, 2}, NavMeshPathStatus::Partial, false},
        {"door swung open",
         DoorIs::Open,
         {-3, 0, -2},
         {-3, 0, 2},
         NavMeshPathStatus::Complete,
         true},
        {"door switched off",
         DoorIs::Off,
         {4.5f, 0, 1},
         {4.5f, 0, -1},
         NavMeshPathStatus::Complete,
         true},
    };
    // One build serves every case; the door is changed afterwards, so the differing results come
    // from its state at the time of the query.
    ASSERT_TRUE(nav().Build());
    EXPECT_EQ(nav().doorCount(), 1u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        door->transform()->SetRotation(glm::quat(1, 0, 0, 0));
        doorLeaf->SetEnabled(true);
        if (c.doorIs == DoorIs::Open)
            OpenDoor();
        if (c.doorIs == DoorIs::Off)
            doorLeaf->SetEnabled(false);
        NavMeshPath path;
        ASSERT_TRUE(NavMesh::CalculatePath(c.from, c.to, path));
        EXPECT_EQ(path.status, c.status);
        ASSERT_GE(path.corners.size(), 2u);
        EXPECT_EQ(path.corners.front(), c.from);
        EXPECT_TRUE(CrossesOnlyThroughTheDoorway(path));
        EXPECT_EQ((path.corners.back().z < 0) != (c.from.z < 0), c.crossesWall);
        if (c.status == NavMeshPathStatus::Complete) {
            EXPECT_NEAR(path.corners.back().x, c.to.x, 0.05f);
            EXPECT_NEAR(path.corners.back().z, c.to.z, 0.05f);
            EXPECT_GE(path.Length(), glm::distance(c.from, c.to) - 0.01f);
        }
        if (c.crossesWall) {  // the detour to the doorway and back
            // Straight across from (-3, -2) to (-3, 2) is 4 m, but by way of the gap's near edge
            // at least 2 * sqrt(4.55^2 + 2^2), about 9.9. The switched-off case is closest to the
            // bound: 2 m straight, about 4.56 by the gap.
            EXPECT_GT(path.Length(), glm::distance(c.from, c.to) + 2.0f);
        }
    }
}

TEST_F(NavMeshRoom, UnreachableTargetsGetAPartialPathToTheNearestReachablePoint) {
    struct Case {
        const char* what;
        glm::vec3 to;
        glm::vec3 nearest;  // where the path should end, within 0.4 m
    };
    // The expected ends keep about 0.3 m from the obstacle or edge: the closet's south face is at
    // z = 2.34, the floor ends at -5, and the pillar's near face is at -2.2.
    const Case cases[] = {
        {"in the sealed closet", {-3.5f, 0, 3.5f}, {-3.5f, 0, 1.99f}},
        {"off the floor", {-3.0f, 0, -20.0f}, {-3.0f, 0, -4.7f}},
        {"against the pillar", {3.0f, 0, -2.6f}, {3.0f, 0, -1.9f}},
    };
    ASSERT_TRUE(nav().Build());
    // The closet lies north of the wall, so its nearest point can be reached only through the open
    // door.
    OpenDoor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshPath path;
        ASSERT_TRUE(NavMesh::CalculatePath({-1, 0, -1}, c.to, path));
        EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
        EXPECT_LT(glm::distance(glm::vec2(path.corners.back().x, path.corners.back().z),
                                glm::vec2(c.nearest.x, c.nearest.z)),
                  0.4f);
    }
}

TEST_F(NavMeshRoom, StartOffTheMeshHasNoPath) {
    struct Case {
        const char* what;
        glm::vec3 from;
    };
    // Unlike a target, a start off the mesh is not moved to the nearest reachable point; the floor
    // ends at z = 5 and the pillar covers -3.8 to -2.2.
    const Case cases[] = {
        {"beside the floor", {0, 0, 8}},
        {"inside the pillar", {3, 0, -3}},
    };
    ASSERT_TRUE(nav().Build());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshPath path;
        EXPECT_FALSE(NavMesh::CalculatePath(c.from, {-1, 0, -1}, path));
        EXPECT_EQ(path.status, NavMeshPathStatus::Invalid);
        EXPECT_TRUE(path.corners.empty());
        EXPECT_FALSE(nav().IsWalkable(c.from));
    }
}

TEST_F(NavMeshRoom, AgentWalksThroughTheDoorwayAndStopsAtItsStoppingDistance) {
    ASSERT_TRUE(nav().Build());
    OpenDoor();
    GameObject* walker = GameObject::Create("Walker");
    walker->transform()->SetPosition({-3, 0, -2});
    auto* agent = walker->AddComponent<NavMeshAgent>();
    agent->stoppingDistance = 0.5f;
    const glm::vec3 target(-3, 0, 2);
    ASSERT_TRUE(agent->SetDestination(target));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Complete);
    NavMeshPath walked;
    // Recording the position after each frame lets the doorway check run on the track really
    // walked, not just on the planned corners.
    walked.corners.push_back(walker->transform()->position());
    for (int f = 0; f < 60 * 20; ++f) {
        world.Tick(kFrame);
        walked.corners.push_back(walker->transform()->position());
    }
    EXPECT_TRUE(CrossesOnlyThroughTheDoorway(walked));
    EXPECT_NEAR(agent->remainingDistance(), 0.5f, 1e-3f);
    EXPECT_NEAR(glm::distance(walker->transform()->position(), target), 0.5f, 0.05f);
    EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));
}

TEST_F(NavMeshRoom, AgentHeldUpByAShutDoorWalksOnOnceItOpens) {
    ASSERT_TRUE(nav().Build());
    GameObject* walker = GameObject::Create("Walker");
    walker->transform()->SetPosition({-3, 0, -2});
    auto* agent = walker->AddComponent<NavMeshAgent>();
    const glm::vec3 target(-3, 0, 2);
    ASSERT_TRUE(agent->SetDestination(target));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Partial);
    // It waits at the door as long as the door stays shut.
    for (int f = 0; f < 60 * 8; ++f)
        world.Tick(kFrame);
    EXPECT_LT(walker->transform()->position().z, 0.0f);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Partial);
    // No new destination is set: the agent itself has to find a way to its first target once the
    // door opens.
    OpenDoor();
    for (int f = 0; f < 60 * 10; ++f)
        world.Tick(kFrame);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Complete);
    EXPECT_NEAR(glm::distance(walker->transform()->position(), target), 0.0f, 0.05f);
}

TEST_F(NavMeshRoom, MeshIsStaleOnceTheSceneryChangesButNotWhenADoorMoves) {
    EXPECT_FALSE(nav().IsStale());  // no mesh yet
    ASSERT_TRUE(nav().Build());
    EXPECT_FALSE(nav().IsStale());
    OpenDoor();
    EXPECT_FALSE(nav().IsStale());
    EXPECT_EQ(nav().shutDoorCount(), 0u);

    // Moving the east wall out of the way opens a second way north, once rebuilt.
    wallEast->transform()->SetPosition({8, 1.4f, 0});
    EXPECT_TRUE(nav().IsStale());
    // With the door shut again, the gap left by the wall is the one way north, and the old mesh
    // does not know it yet.
    door->transform()->SetRotation(glm::quat(1, 0, 0, 0));
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({4, 0, -1}, {4, 0, 1}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
    ASSERT_TRUE(nav().Rebuild());
    EXPECT_FALSE(nav().IsStale());
    ASSERT_TRUE(NavMesh::CalculatePath({4, 0, -1}, {4, 0, 1}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);

    nav().ClearMesh();  // open ground again: the straight line
    ASSERT_TRUE(NavMesh::CalculatePath({-3, 0, -2}, {-3, 0, 2}, path));
    EXPECT_EQ(path.corners.size(), 2u);
}

// Build reports failure when no collider gives it ground, and path queries then behave as if no
// mesh had been asked for.
TEST(NavMeshBuild, NothingWalkableLeavesTheGroundOpen) {
    LogCapture log{LogCapture::Quiet};
    World world;
    NavigationSystem& nav = world.Service<NavigationSystem>();
    EXPECT_FALSE(nav.Build());
    EXPECT_FALSE(nav.hasMesh());
    NavMeshPath path;
    EXPECT_TRUE(NavMesh::CalculatePath({0, 0, 0}, {3, 0, 4}, path));
    EXPECT_FLOAT_EQ(path.Length(), 5.0f);
}

}  // namespace
