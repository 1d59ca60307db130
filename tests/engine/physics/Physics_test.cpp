/*
 * Casts rays through small hand-built scenes and checks which collider is met first, how far away,
 * and where its surface faces. A fixture holds a fresh World per test and builds unit boxes in it.
 * One helper reduces a ray along +Z to the name of the object hit, which suits the tests on
 * layers, triggers and switched-off objects. The others read the RaycastHit directly to check
 * distances and normals. Many tests change a transform, shape, layer or active flag between two
 * rays with no Tick, so queries have to see the current state.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

// Absorbs float rounding in distances, points and normals; names and pointers are compared
// exactly.
constexpr float kTolerance = 1e-4f;
const glm::vec3 kForward{0.0f, 0.0f, 1.0f};

class PhysicsRaycast : public ::testing::Test {
protected:
    World world;

    // The size is left at its default of one unit per side, so a box placed at z = 5 has its near
    // face at 4.5, the distance many tests expect.
    BoxCollider* Box(const std::string& name, const glm::vec3& at, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetPosition(at);
        return go->AddComponent<BoxCollider>();
    }

    // The name of the object the ray from the origin along +Z hits first, or "" for none.
    std::string FirstAlongZ(std::uint32_t mask = Physics::kDefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        RaycastHit hit;
        if (!Physics::Raycast(glm::vec3(0.0f), kForward, hit, 100.0f, mask, triggers))
            return "";
        return hit.gameObject()->name;
    }
};

// The boxes are added far, near, middle, so neither the first nor the last one added is the right
// answer, and picking by order instead of distance fails.
TEST_F(PhysicsRaycast, ReturnsTheNearestOfSeveralHits) {
    Box("far", {0, 0, 15});
    Box("near", {0, 0, 5});
    Box("middle", {0, 0, 10});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(glm::vec3(0.0f), kForward, hit));
    EXPECT_EQ(hit.gameObject()->name, "near");
    EXPECT_NEAR(hit.distance, 4.5f, kTolerance);
    EXPECT_NEAR(hit.point.z, 4.5f, kTolerance);
    EXPECT_NEAR(hit.point.x, 0.0f, kTolerance);
    // The normal points back against the ray, out of the face at z = 5 - 0.5.
    EXPECT_NEAR(hit.normal.z, -1.0f, kTolerance);
    EXPECT_TRUE(Physics::Raycast(glm::vec3(0.0f), kForward));
    EXPECT_FALSE(Physics::Raycast(glm::vec3(0.0f), -kForward));
}

TEST_F(PhysicsRaycast, LayerMaskChoosesTheLayersSeen) {
    Box("near", {0, 0, 5})->gameObject->layer = 3;
    Box("far", {0, 0, 10})->gameObject->layer = 5;
    struct Case {
        std::uint32_t mask;
        const char* first;
    };
    // Bit n of the mask admits layer n. For example ~(1u << 3) drops only layer 3, so the ray
    // passes "near" and reaches "far" on layer 5, while 1u << 7 admits a layer neither box is on.
    const Case cases[] = {
        {Physics::kAllLayers, "near"},   {~(1u << 3), "far"}, {1u << 5, "far"},
        {(1u << 3) | (1u << 5), "near"}, {1u << 7, ""},       {0u, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(FirstAlongZ(c.mask), c.first);
    }
}

TEST_F(PhysicsRaycast, LayerChangesCountAtOnceAndTheDefaultMaskSkipsIgnoreRaycast) {
    BoxCollider* near = Box("near", {0, 0, 5});
    Box("far", {0, 0, 10});
    EXPECT_EQ(FirstAlongZ(), "near");
    near->gameObject->layer = Physics::kIgnoreRaycastLayer;
    EXPECT_EQ(FirstAlongZ(), "far");
    EXPECT_EQ(FirstAlongZ(Physics::kAllLayers), "near");
    // A layer can be left out by clearing its own bit, here 16, without touching the others.
    near->gameObject->layer = 16;
    EXPECT_EQ(FirstAlongZ(~(1u << 16)), "far");
}

TEST_F(PhysicsRaycast, TriggerChoiceDecidesWhetherTriggersStopTheRay) {
    Box("trigger", {0, 0, 5})->isTrigger = true;
    Box("solid", {0, 0, 10});
    PhysicsWorld& physics = world.Service<PhysicsWorld>();
    struct Case {
        QueryTriggerInteraction triggers;
        bool globalHitsTriggers;
        const char* first;
    };
    // The first two rows set the world's flag against the explicit choice to show that the choice
    // wins; the last two show that UseGlobal follows the flag.
    const Case cases[] = {
        {QueryTriggerInteraction::Collide, false, "trigger"},
        {QueryTriggerInteraction::Ignore, true, "solid"},
        {QueryTriggerInteraction::UseGlobal, true, "trigger"},
        {QueryTriggerInteraction::UseGlobal, false, "solid"},
    };
    for (const Case& c : cases) {
        // Doubling leaves the lowest bit free for the flag, so the four rows get different trace
        // numbers.
        SCOPED_TRACE(static_cast<int>(c.triggers) * 2 + c.globalHitsTriggers);
        physics.queriesHitTriggers = c.globalHitsTriggers;
        EXPECT_EQ(FirstAlongZ(Physics::kAllLayers, c.triggers), c.first);
    }
}

TEST_F(PhysicsRaycast, SwitchedOffCollidersAreNeverHit) {
    GameObject* room = GameObject::Create("room");
    // The parent gives the "parent off" case something to switch; the box itself stays enabled and
    // active in that case.
    BoxCollider* near = Box("near", {0, 0, 5}, room->transform());
    Box("far", {0, 0, 10});
    struct Case {
        const char* what;
        void (*off)(BoxCollider&);
        void (*on)(BoxCollider&);
    };
    const Case cases[] = {
        {"collider disabled", [](BoxCollider& b) { b.SetEnabled(false); },
         [](BoxCollider& b) { b.SetEnabled(true); }},
        {"object off", [](BoxCollider& b) { b.gameObject->SetActive(false); },
         [](BoxCollider& b) { b.gameObject->SetActive(true); }},
        {"parent off", [](BoxCollider& b) { b.transform->parent()->gameObject->SetActive(false); },
         [](BoxCollider& b) { b.transform->parent()->gameObject->SetActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.off(*near);
        EXPECT_EQ(FirstAlongZ(), "far");
        // Switching back on checks that the box returns to queries, and also restores the scene
        // for the next case.
        c.on(*near);
        EXPECT_EQ(FirstAlongZ(), "near");
    }
}

TEST_F(PhysicsRaycast, CollidersBuiltInAConstructionBlockJoinAtItsEnd) {
    world.BeginConstruction();
    BoxCollider* box = Box("box", {0, 0, 5});
    box->SetSize({2, 2, 2});
    EXPECT_EQ(FirstAlongZ(), "");  // not awake yet
    world.EndConstruction();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(glm::vec3(0.0f), kForward, hit));
    // The size was set before the box woke and must still count: the near face is at 5 - 1 = 4,
    // not 4.5.
    EXPECT_NEAR(hit.distance, 4.0f, kTolerance);
}

TEST_F(PhysicsRaycast, FollowsTheTransformsOfTheObjectAndItsParents) {
    GameObject* car = GameObject::Create("car");
    BoxCollider* door = Box("door", {0, 0, 5}, car->transform());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(glm::vec3(0.0f), kForward, hit));

    // The door now spans x from 2.5 to 3.5, clear of the ray at x = 0.
    door->transform->SetPosition({3, 0, 5});
    EXPECT_FALSE(Physics::Raycast(glm::vec3(0.0f), kForward));
    car->transform()->SetPosition({-3, 0, 2});  // the door is now at (0, 0, 7)
    ASSERT_TRUE(Physics::Raycast(glm::vec3(0.0f), kForward, hit));
    EXPECT_NEAR(hit.distance, 6.5f, kTolerance);

    // Turned a quarter about Y and stretched along its local X, which now lies along world Z.
    door->transform->SetLocalScale({4, 1, 1});
    door->transform->SetLocalEulerAngles({0, 90, 0});
    ASSERT_TRUE(Physics::Raycast(glm::vec3(0.0f), kForward, hit));
    EXPECT_NEAR(hit.distance, 5.0f, kTolerance);
    EXPECT_NEAR(hit.normal.z, -1.0f, kTolerance);

    // Moved out of the way without anyone reading its transform in between.
    car->transform()->SetPosition({-3, 5, 2});
    EXPECT_FALSE(Physics::Raycast(glm::vec3(0.0f), kForward));
}

TEST_F(PhysicsRaycast, ShapesTakeTheirObjectsScale) {
    struct Case {
        const char* what;
        ShapeKind kind;
        glm::vec3 size;  // box: size; sphere: x = radius; capsule: x = radius, y = height
        CapsuleAxis axis;
        glm::vec3 center;
        glm::vec3 scale;
        glm::vec3 from;  // rays travel toward the origin
        float distance;
    };
    const CapsuleAxis Y = CapsuleAxis::Y;
    // Each distance is 10 minus how far the scaled shape reaches toward the start. A sphere takes
    // the largest scale factor: 0.5 * 3 = 1.5 gives 8.5. A collider's centre scales too: z = 2
    // becomes 4, and the half size 1 puts the face at 5. A capsule along Y scales its height by Y
    // and its radius by the larger of the other two, so 0.5 * 4 = 2 gives 8. A height below twice
    // the radius leaves a sphere, as in the last row.
    const Case cases[] = {
        {"box", ShapeKind::Box, {2, 1, 1}, Y, {}, {1, 1, 1}, {-10, 0, 0}, 9.0f},
        {"box stretched", ShapeKind::Box, {1, 1, 1}, Y, {}, {4, 1, 1}, {-10, 0, 0}, 8.0f},
        {"box mirrored", ShapeKind::Box, {1, 1, 1}, Y, {}, {1, -2, 1}, {0, 10, 0}, 9.0f},
        {"box centre scaled", ShapeKind::Box, {1, 1, 1}, Y, {0, 0, 2}, {2, 2, 2}, {0, 0, 10}, 5.0f},
        {"sphere", ShapeKind::Sphere, {0.5f, 0, 0}, Y, {}, {1, 1, 1}, {0, 0, -10}, 9.5f},
        {"sphere takes largest",
         ShapeKind::Sphere,
         {0.5f, 0, 0},
         Y,
         {},
         {1, 3, 1},
         {-10, 0, 0},
         8.5f},
        {"capsule end", ShapeKind::Capsule, {0.5f, 2, 0}, Y, {}, {1, 1, 1}, {0, -10, 0}, 9.0f},
        {"capsule side", ShapeKind::Capsule, {0.5f, 2, 0}, Y, {}, {1, 1, 1}, {-10, 0, 0}, 9.5f},
        {"capsule tall", ShapeKind::Capsule, {0.5f, 2, 0}, Y, {}, {1, 2, 1}, {0, -10, 0}, 8.0f},
        {"capsule wide", ShapeKind::Capsule, {0.5f, 2, 0}, Y, {}, {1, 1, 4}, {-10, 0, 0}, 8.0f},
        {"capsule along X",
         ShapeKind::Capsule,
         {0.5f, 3, 0},
         CapsuleAxis::X,
         {},
         {1, 1, 1},
         {-10, 0, 0},
         8.5f},
        {"capsule as sphere", ShapeKind::Capsule, {1, 1, 0}, Y, {}, {1, 1, 1}, {0, -10, 0}, 9.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* go = GameObject::Create(c.what);
        go->transform()->SetLocalScale(c.scale);
        Collider* collider = nullptr;
        if (c.kind == ShapeKind::Box) {
            auto* box = go->AddComponent<BoxCollider>();
            box->SetSize(c.size);
            collider = box;
        } else if (c.kind == ShapeKind::Sphere) {
            auto* sphere = go->AddComponent<SphereCollider>();
            sphere->SetRadius(c.size.x);
            collider = sphere;
        } else {
            auto* capsule = go->AddComponent<CapsuleCollider>();
            capsule->SetRadius(c.size.x);
            capsule->SetHeight(c.size.y);
            capsule->SetDirection(c.axis);
            collider = capsule;
        }
        collider->SetCenter(c.center);
        RaycastHit hit;
        // The direction has length 10 here, yet the distance must come back in world units.
        ASSERT_TRUE(Physics::Raycast(c.from, -c.from, hit, 100.0f));
        EXPECT_EQ(hit.collider, collider);
        EXPECT_NEAR(hit.distance, c.distance, kTolerance);
        // A dot product of 1 means the normal points straight back at the ray's start, also for
        // the mirrored box, where a negative scale could flip it.
        EXPECT_NEAR(glm::dot(hit.normal, glm::normalize(c.from)), 1.0f, kTolerance);
        // The shapes share the origin, so one left active could stop the next case's ray.
        go->SetActive(false);
    }
}

TEST_F(PhysicsRaycast, HitPointsAndNormalsAreExactOffAxis) {
    // A 2 x 2 x 2 box turned 45 degrees about Y: a ray along +X at z = 0.3 enters the face whose
    // normal is (-1, 0, 1) / sqrt 2, where z - x = sqrt 2.
    BoxCollider* box = Box("diamond", {0, 0, 0});
    box->SetSize({2, 2, 2});
    box->transform->SetEulerAngles({0, 45, 0});
    const float root2 = std::sqrt(2.0f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-10, 0, 0.3f}, {1, 0, 0}, hit));
    // At z = 0.3 the face is at x = 0.3 - 1.4142 = -1.1142, which is 8.8858 from the start at x =
    // -10.
    EXPECT_NEAR(hit.distance, 10.3f - root2, kTolerance);
    EXPECT_NEAR(hit.point.x, 0.3f - root2, kTolerance);
    EXPECT_NEAR(hit.normal.x, -1.0f / root2, kTolerance);
    EXPECT_NEAR(hit.normal.z, 1.0f / root2, kTolerance);
    // The diamond would otherwise stand in front of the capsule on the next ray.
    box->gameObject->SetActive(false);

    // A capsule's upper cap (centre y = 0.5, radius 0.5) met off its axis.
    GameObject* go = GameObject::Create("capsule");
    go->AddComponent<CapsuleCollider>();
    ASSERT_TRUE(Physics::Raycast({-10, 0.8f, 0.3f}, {1, 0, 0}, hit));
    // The ray passes 0.3 above and 0.3 beside the cap's centre, so x² = 0.5² - (0.09 + 0.09) =
    // 0.07 and x is about -0.265. Dividing the offsets by the radius gives the normal, hence 0.3 /
    // 0.5 = 0.6 for y and z.
    const float x = -std::sqrt(0.25f - 0.18f);
    EXPECT_NEAR(hit.distance, 10.0f + x, kTolerance);
    EXPECT_NEAR(hit.normal.x, x / 0.5f, kTolerance);
    EXPECT_NEAR(hit.normal.y, 0.6f, kTolerance);
    EXPECT_NEAR(hit.normal.z, 0.6f, kTolerance);
}

TEST_F(PhysicsRaycast, ShapeChangesCountAtOnce) {
    GameObject* go = GameObject::Create("ball");
    go->transform()->SetPosition({0, 0, 10});
    auto* ball = go->AddComponent<SphereCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(glm::vec3(0.0f), kForward, hit));
    EXPECT_NEAR(hit.distance, 9.5f, kTolerance);
    ball->SetRadius(2.0f);
    ASSERT_TRUE(Physics::Raycast(glm::vec3(0.0f), kForward, hit));
    EXPECT_NEAR(hit.distance, 8.0f, kTolerance);
    // The centre moves to z = 6 and the radius is still 2, so the surface is at 4.
    ball->SetCenter({0, 0, -4});
    ASSERT_TRUE(Physics::Raycast(glm::vec3(0.0f), kForward, hit));
    EXPECT_NEAR(hit.distance, 4.0f, kTolerance);
}

TEST_F(PhysicsRaycast, RayStartingInsideAColliderPassesThroughIt) {
    // A camera standing in a room's trigger volume and behind a glass pane it is inside of.
    BoxCollider* room = Box("room", {0, 0, 0});
    room->SetSize({20, 20, 20});
    room->isTrigger = true;
    Box("pane", {0, 0, 0})->SetSize({1, 1, 0.5f});
    Box("wall", {0, 0, 5});
    // Triggers are asked for explicitly, so the room is passed because the ray starts inside it
    // and not because it is a trigger.
    EXPECT_EQ(FirstAlongZ(Physics::kAllLayers, QueryTriggerInteraction::Collide), "wall");
    RaycastHit hit;
    // From outside, the same room stops the ray at its face z = -10. This ray relies on the
    // default trigger setting; if triggers were skipped, the pane would be hit first.
    ASSERT_TRUE(Physics::Raycast({0, 0, -30}, kForward, hit, 100.0f));
    EXPECT_EQ(hit.gameObject()->name, "room");
}

TEST_F(PhysicsRaycast, RayStopsAtItsLengthAndNeedsADirection) {
    Box("box", {0, 0, 5});
    struct Case {
        const char* what;
        glm::vec3 direction;
        float maxDistance;
        bool hit;
    };
    // The near face is at 4.5, so 4.6 and 4.4 fall just either side of it. The short direction
    // still reaches 4.6 units, since the length is not a multiple of the vector. A zero direction
    // is a plain miss.
    const Case cases[] = {
        {"long enough", kForward, 4.6f, true},
        {"too short", kForward, 4.4f, false},
        {"unit length not needed", kForward * 0.01f, 4.6f, true},
        {"zero direction", glm::vec3(0.0f), 100.0f, false},
        {"zero length", kForward, 0.0f, false},
        {"infinite length", kForward, Physics::kInfinity, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        EXPECT_EQ(Physics::Raycast(glm::vec3(0.0f), c.direction, hit, c.maxDistance), c.hit);
        if (c.hit) {
            EXPECT_NEAR(hit.distance, 4.5f, kTolerance);
        }
    }
}

TEST_F(PhysicsRaycast, HitNamesTheColliderAndItsRigidbody) {
    GameObject* car = GameObject::Create("car");
    auto* body = car->AddComponent<Rigidbody>();
    body->isKinematic = true;
    BoxCollider* door = Box("door", {0, 0, 5}, car->transform());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(glm::vec3(0.0f), kForward, hit));
    EXPECT_EQ(hit.collider, door);
    EXPECT_EQ(hit.gameObject(), door->gameObject);
    EXPECT_EQ(hit.rigidbody(), body);
    // With a rigidbody on a parent, the hit's transform is the body's, while its collider and game
    // object remain the door's. Without a body, as with the wall below, it is the collider's own.
    EXPECT_EQ(hit.transform(), car->transform());

    BoxCollider* wall = Box("wall", {0, 0, 2});
    ASSERT_TRUE(Physics::Raycast(glm::vec3(0.0f), kForward, hit));
    EXPECT_EQ(hit.collider, wall);
    EXPECT_EQ(hit.rigidbody(), nullptr);
    EXPECT_EQ(hit.transform(), wall->transform);
}

TEST(PhysicsRaycastEmpty, MissesWithoutColliders) {
    World world;
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(glm::vec3(0.0f), kForward, hit));
    EXPECT_EQ(hit.collider, nullptr);
    // A ray in a world without colliders must not create the physics service as a side effect.
    EXPECT_EQ(world.FindService<PhysicsWorld>(), nullptr);
}

}  // namespace
