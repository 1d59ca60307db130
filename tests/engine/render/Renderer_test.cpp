/*
 * Checks how mesh renderers share or copy materials, which of them a camera sees, and how their
 * bounds follow the transform. Reading material() gives a renderer its own copy, while
 * sharedMaterial() and the materials list expose the shared objects, so an edit reaches either one
 * renderer or every holder.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

class RendererTest : public ::testing::Test {
protected:
    World world;

    MeshRenderer* MakeRenderer(const char* name, glm::vec3 position = {0, 0, 5}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        auto* r = go->AddComponent<MeshRenderer>();
        r->mesh = Mesh::Box();
        return r;
    }
};

TEST_F(RendererTest, MaterialCopiesTheSharedOneOnceForThisRendererOnly) {
    auto shared = MakeMaterial("Pan", {1, 1, 1, 1});
    MeshRenderer* a = MakeRenderer("A");
    MeshRenderer* b = MakeRenderer("B");
    a->materials = {shared};
    b->materials = {shared};

    // This first call makes the copy and puts it in place of the shared one; later calls must find
    // it there instead of copying again.
    auto own = a->material();
    own->SetColor({1, 0, 0, 1});
    EXPECT_EQ(a->material(), own) << "asking again gives the same copy";
    EXPECT_EQ(own->name, "Pan (Instance)");
    EXPECT_EQ(own->instanceOwner(), a);
    EXPECT_EQ(b->sharedMaterial(), shared);
    EXPECT_EQ(shared->color(), glm::vec4(1.0f));

    // With no materials there is nothing to copy, so both getters return null.
    b->materials.clear();
    EXPECT_EQ(b->material(), nullptr);
    EXPECT_EQ(b->sharedMaterial(), nullptr);
}

TEST_F(RendererTest, AppendedGlowIsSharedAndRemovedByIdentity) {
    auto glow = std::make_shared<Material>("GlowShader", "GlowShader");
    MeshRenderer* a = MakeRenderer("A");
    MeshRenderer* b = MakeRenderer("B");
    for (MeshRenderer* r : {a, b}) {
        r->SetSharedMaterial(MakeMaterial("Body", {1, 1, 1, 1}));
        r->materials.push_back(glow);
    }
    glow->SetColor({1, 1, 0, 0.5f});
    EXPECT_EQ(b->materials.back()->color().a, 0.5f) << "one material pulses every glow";
    EXPECT_TRUE(a->HasMaterialNamed("GlowShader"));

    // The glow is now in the list twice, so two removals succeed and the third reports false.
    a->materials.push_back(glow);
    EXPECT_TRUE(a->RemoveMaterial(glow));
    EXPECT_EQ(a->materials.size(), 2u) << "only the first occurrence goes";
    EXPECT_TRUE(a->RemoveMaterial(glow));
    EXPECT_FALSE(a->RemoveMaterial(glow));
    EXPECT_FALSE(a->HasMaterialNamed("GlowShader"));
    EXPECT_EQ(a->sharedMaterial()->name, "Body");
}

TEST_F(RendererTest, CameraSeesEnabledRenderersOnActiveObjectsAndVisibleLayers) {
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->farClipPlane = 100;
    // Clears bit 16 only, which hides the held item's layer and keeps the others.
    camera->cullingMask = ~(1u << 16);
    MeshRenderer* shown = MakeRenderer("Shown");
    MakeRenderer("Disabled")->SetEnabled(false);
    MakeRenderer("Inactive")->gameObject->SetActive(false);
    MakeRenderer("HeldItem")->gameObject->layer = 16;
    MakeRenderer("FarAway", {0, 0, 500});
    // Its centre is beyond the far plane at 100, but its near side reaches back inside, so it
    // still counts as visible.
    MeshRenderer* edge = MakeRenderer("JustInRange", {0, 0, 100.4f});
    EXPECT_EQ(Renderer::VisibleTo(*camera), (std::vector<Renderer*>{shown, edge}));
}

TEST_F(RendererTest, WorldBoundsFollowTheTransform) {
    MeshRenderer* r = MakeRenderer("Crate", {10, 0, 0});
    r->mesh = Mesh::Box({2, 2, 2});
    r->transform->SetLocalScale({2, 1, 1});
    const Bounds b = r->worldBounds();
    // A width of 2 scaled by 2 reaches 2 either side of x = 10, giving 8 to 12.
    EXPECT_EQ(b.min, glm::vec3(8, -1, -1));
    EXPECT_EQ(b.max, glm::vec3(12, 1, 1));
    // A new mesh takes effect at once: 4 * 2 = 8 wide, flat in Y, and 6 deep.
    r->mesh = Mesh::Plane(4, 6);
    EXPECT_EQ(r->worldBounds().size(), glm::vec3(8, 0, 6));
}

}  // namespace
}  // namespace engine
