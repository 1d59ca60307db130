/*
 * Checks the chained calls that build scene objects, and the binding of methods to events. The
 * first two tests build objects while a local World is alive, then read the outcome back from
 * their colliders, transforms and renderers. The last needs no World: a small recorder notes which
 * methods an event list calls.
 */
#include "content/Build.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

namespace {

using content::Build;

TEST(Build, SolidColliderCoversTheMesh) {
    const struct {
        engine::Mesh mesh;
        glm::vec3 size;
        glm::vec3 center;
    } cases[] = {
        {engine::Mesh::Box({2, 1, 3}), {2, 1, 3}, {0, 0, 0}},
        {engine::Mesh::Cylinder(0.5f, 2.0f), {0.5f, 2.0f, 0.5f}, {0, 0, 0}},
        // A plane gets a thin slab just under its surface, so rays resting on it still hit.
        {engine::Mesh::Plane(4, 6), {4, 0.05f, 6}, {0, -0.025f, 0}},
    };
    engine::World world;
    for (const auto& c : cases) {
        Build b = Build::Object("Thing").Shape(c.mesh, content::paint::Wood).Solid();
        const auto* box = b.go()->GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->isTrigger);
        EXPECT_EQ(box->size(), c.size);
        EXPECT_EQ(box->center(), c.center);
    }
}

TEST(Build, PlacesAndPaintsInTheParent) {
    engine::World world;
    Build parent = Build::Object("Room").At({10, 0, 0});
    Build lamp = Build::Object("Lamp", parent).At({1, 2, 3}).Sphere(0.3f, content::paint::Marking);
    // World position: the room's (10, 0, 0) plus the lamp's own (1, 2, 3).
    EXPECT_EQ(lamp.transform()->position(), glm::vec3(11, 2, 3));
    EXPECT_EQ(content::PathOf(*lamp.go()), "Room/Lamp");
    const auto* r = lamp.go()->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->sharedMaterial(), content::MaterialOf(content::paint::Marking));
    EXPECT_EQ(r->sharedMaterial()->color(), content::paint::Marking.color);
}

struct Steps {
    std::vector<int> calls;
    // Records 0 to tell a call without an argument from StepWith's 7.
    void Step() { calls.push_back(0); }
    void StepWith(int n) { calls.push_back(n); }
};

TEST(Build, BindAddsConfiguredListenersThatCallTheSteps) {
    Steps steps;
    engine::EventList list;
    content::Bind(list, &steps, &Steps::StepWith, 7);
    content::Bind(list, &steps, &Steps::Step);
    list.RemoveAllListeners();  // run-time listeners only: the content's wiring stays
    list.Invoke();
    // Both listeners ran once each, in the order they were bound.
    EXPECT_EQ(steps.calls, (std::vector<int>{7, 0}));
}

}  // namespace
