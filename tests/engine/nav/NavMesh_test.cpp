/*
 * Checks the path query without a built mesh, where the way is a straight line and a walkable area
 * may limit it. CalculatePath takes no world, yet follows the area set through the world's
 * navigation service, so a World has to be alive when it is called.
 */
#include "engine/nav/NavMesh.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/World.h"
#include "engine/nav/NavigationSystem.h"

using namespace engine;

namespace {

// The end corner keeps the start's height 0, not the target's 3, so the length is that of a 3-4-5
// triangle.
TEST(NavMesh, OpenGroundPathIsTheStraightLineOnTheStartsLevel) {
    World world;
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({1, 0, 2}, {4, 3, 6}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    ASSERT_EQ(path.corners.size(), 2u);
    EXPECT_EQ(path.corners[0], glm::vec3(1, 0, 2));
    EXPECT_EQ(path.corners[1], glm::vec3(4, 0, 6));
    EXPECT_FLOAT_EQ(path.Length(), 5.0f);
}

TEST(NavMesh, WalkableAreaDecidesHowFarAPathGets) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        glm::vec3 from, to;
        bool found;
        NavMeshPathStatus status;
        glm::vec3 end;
    };
    // The partial path ends at the area's point nearest the target: x is cut from 20 to 10 while z
    // stays 3. Cutting the line at the edge would give z = 1.5.
    const Case cases[] = {
        {"inside", {0, 0, 0}, {5, 0, 5}, true, NavMeshPathStatus::Complete, {5, 0, 5}},
        {"on the edge", {0, 0, 0}, {10, 0, -10}, true, NavMeshPathStatus::Complete, {10, 0, -10}},
        {"target outside", {0, 1, 0}, {20, 0, 3}, true, NavMeshPathStatus::Partial, {10, 1, 3}},
        {"start outside", {11, 0, 0}, {0, 0, 0}, false, NavMeshPathStatus::Invalid, {}},
        {"not a number", {0, 0, 0}, {nan, 0, 0}, false, NavMeshPathStatus::Invalid, {}},
    };
    World world;
    // Minimum and maximum are mixed between the two corners, x and z falling while y rises, and
    // the area must come out the same.
    world.Service<NavigationSystem>().SetWalkableArea({10, 0, 10}, {-10, 5, -10});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshPath path;
        EXPECT_EQ(NavMesh::CalculatePath(c.from, c.to, path), c.found);
        EXPECT_EQ(path.status, c.status);
        if (c.found) {
            ASSERT_EQ(path.corners.size(), 2u);
            EXPECT_EQ(path.corners.back(), c.end);
        } else {
            EXPECT_TRUE(path.corners.empty());
        }
    }
}

}  // namespace
