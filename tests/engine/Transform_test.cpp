/*
 * Checks rotation conversion, pose composition through parents, reparenting, child lookup and
 * LookAt on small hierarchies whose results can be worked out by hand. Round trips are compared as
 * rotations, because one rotation can have several angle triples. The fixture's world is never
 * ticked, so results must be right as soon as a setter returns.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/World.h"

using namespace engine;

namespace {

// Compares component by component with no wrap-around, so 359.9999 and 0 degrees count as far
// apart.
bool Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
    return glm::all(glm::epsilonEqual(a, b, eps));
}

// The same rotation, whichever sign the quaternion has.
bool SameRotation(const glm::quat& a, const glm::quat& b) {
    // For unit quaternions the dot is the cosine of half the angle between them; 1 - 1e-5 allows
    // about half a degree.
    return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f;
}

class TransformTest : public ::testing::Test {
protected:
    World world;
};

TEST_F(TransformTest, EulerAnglesRoundTripInZxyOrder) {
    const glm::vec3 cases[] = {{0, 0, 0},    {30, 0, 0},   {0, 45, 0},      {0, 0, 60},
                               {10, 20, 30}, {80, 170, 5}, {300, 200, 100}, {45, 359, 1}};
    for (const glm::vec3& e : cases) {
        const glm::quat q = Transform::FromEuler(e);
        const glm::vec3 back = Transform::ToEuler(q);
        EXPECT_TRUE(SameRotation(Transform::FromEuler(back), q))
            << e.x << "," << e.y << "," << e.z << " -> " << back.x << "," << back.y << ","
            << back.z;
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            // 360 itself is out of range, and a tiny negative angle plus 360 can round to exactly
            // 360.0f.
            EXPECT_LT(back[i], 360.0f);
        }
    }
    // Angles inside the principal range come back as given.
    EXPECT_TRUE(Near(Transform::ToEuler(Transform::FromEuler({10, 20, 30})), {10, 20, 30}));
    EXPECT_TRUE(Near(Transform::ToEuler(Transform::FromEuler({-10, -20, -30})), {350, 340, 330}));
}

TEST_F(TransformTest, ZIsAppliedFirstThenXThenY) {
    // Roll 90 then yaw 90: the local up axis (0,1,0) rolls to -X, then yaws to +Z.
    const glm::quat q = Transform::FromEuler({0, 90, 90});
    // With yaw first, the up axis would stay put and then roll to -X, so +Z tells the two orders
    // apart.
    EXPECT_TRUE(Near(q * glm::vec3(0, 1, 0), {0, 0, 1}));
    EXPECT_TRUE(Near(Transform::FromEuler({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0}));
}

TEST_F(TransformTest, WorldPoseComposesThroughParents) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->transform());
    parent->transform()->SetPosition({1, 0, 0});
    parent->transform()->SetEulerAngles({0, 90, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    child->transform()->SetLocalPosition({0, 0, 1});
    // (0, 0, 1) scaled by 2 is (0, 0, 2), yawed by 90 is (2, 0, 0), plus the parent's (1, 0, 0).
    EXPECT_TRUE(Near(child->transform()->position(), {3, 0, 0}));
    EXPECT_TRUE(Near(child->transform()->eulerAngles(), {0, 90, 0}));
    child->transform()->SetPosition({1, 5, 0});
    // The same steps backwards: (1, 5, 0) minus the parent's position is (0, 5, 0), the yaw leaves
    // Y alone, and the scale halves it.
    EXPECT_TRUE(Near(child->transform()->localPosition(), {0, 2.5f, 0}));
}

TEST_F(TransformTest, ReparentingKeepsOrDropsTheWorldPose) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    a->transform()->SetPosition({5, 0, 0});
    b->transform()->SetPosition({1, 1, 1});
    b->transform()->SetParent(a->transform());
    EXPECT_TRUE(Near(b->transform()->position(), {1, 1, 1}));
    // (1, 1, 1) - (5, 0, 0). Detaching without keeping the world pose then makes this local value
    // the world one.
    EXPECT_TRUE(Near(b->transform()->localPosition(), {-4, 1, 1}));
    b->transform()->SetParent(nullptr, false);
    EXPECT_TRUE(Near(b->transform()->position(), {-4, 1, 1}));
}

TEST_F(TransformTest, FindWalksChildPathsAndLookAtFacesTheTarget) {
    GameObject* root = GameObject::Create("Root");
    GameObject* arm = GameObject::Create("Arm", root->transform());
    GameObject* hand = GameObject::Create("Hand", arm->transform());
    EXPECT_EQ(root->transform()->Find("Arm/Hand"), hand->transform());
    EXPECT_EQ(root->transform()->Find("Hand"), nullptr);
    root->transform()->LookAt({0, 0, -10});
    EXPECT_TRUE(Near(root->transform()->forward(), {0, 0, -1}));
    EXPECT_TRUE(Near(root->transform()->up(), {0, 1, 0}));
}

TEST_F(TransformTest, MovingUnderAnInactiveParentDeactivatesInHierarchy) {
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    GameObject* go = GameObject::Create("Go");
    go->transform()->SetParent(off->transform());
    EXPECT_FALSE(go->activeInHierarchy());
}

}  // namespace
