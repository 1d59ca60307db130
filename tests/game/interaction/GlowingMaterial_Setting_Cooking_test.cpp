/*
 * Checks how GlowingMaterial_Setting_Cooking adds a highlight to an object and takes it away
 * again. The glow material and the marker's name come from an OutlineAnimation on the hub's
 * camera, which the component reads during start-up. Add_Glowing appends that material to the
 * listed renderers and starts the animator; Remove_Glowing undoes both and puts the model back in
 * place. Kitchen supplies the hub, camera and a two-renderer pan. The remaining tests cover
 * repeated adds, map markers, a missing glow, material replacement and the companion story
 * component.
 */
#include "game/interaction/GlowingMaterial_Setting_Cooking.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/interaction/GameManager.h"
#include "game/interaction/GlowingMaterial_Setting_WW.h"
#include "game/interaction/OutlineAnimation.h"

namespace game {
namespace {

// A hub whose camera carries the pulse, and a two-part pan that takes its glow from there.
struct Kitchen {
    engine::World world;
    std::shared_ptr<engine::Material> glow = engine::MakeMaterial("GlowShader", glm::vec4(1.0f));
    std::shared_ptr<engine::Material> steel = engine::MakeMaterial("Steel", glm::vec4(0.5f));
    GlowingMaterial_Setting_Cooking* setting = nullptr;
    engine::MeshRenderer* body = nullptr;
    engine::MeshRenderer* handle = nullptr;
    engine::Animator* bob = nullptr;

    Kitchen() {
        // The template is given an offset of 5 on purpose, so that finding a marker at local zero
        // later proves the position was reset on placement.
        engine::Resources::Register("Map_Marker", [](engine::GameObject& root) {
            root.transform()->SetLocalPosition({0, 5, 0});
        });
        world.BeginConstruction();
        engine::GameObject* camera = engine::GameObject::Create("Main_Camera");
        auto* pulse = camera->AddComponent<OutlineAnimation>();
        pulse->GlowMaterial = glow;
        pulse->Map_Item_Indicator = "Map_Marker";
        engine::GameObject::Create("GameManager")->AddComponent<GameManager>()->Main_Camera =
            camera->transform();

        engine::GameObject* pan = engine::GameObject::Create("Pan");
        engine::GameObject* model = engine::GameObject::Create("Model", pan->transform());
        body = model->AddComponent<engine::MeshRenderer>();
        // Both renderers share one steel material but hold their own lists, so a glow has to be
        // added to and removed from each list.
        body->materials = {steel};
        handle = engine::GameObject::Create("Handle", pan->transform())
                     ->AddComponent<engine::MeshRenderer>();
        handle->materials = {steel};
        bob = pan->AddComponent<engine::Animator>();
        // Starts disabled, so that seeing it enabled shows Add_Glowing did it.
        bob->SetEnabled(false);
        setting = pan->AddComponent<GlowingMaterial_Setting_Cooking>();
        setting->all_Renders = {body, handle};
        world.EndConstruction();
        world.RunFrames(1);
    }
    using List = std::vector<std::shared_ptr<engine::Material>>;
    int Markers() const {
        int n = 0;
        // Placed markers are children of the first renderer's object and carry this name, not the
        // template's name "Map_Marker".
        for (engine::Transform* child : body->transform->children())
            n += child->gameObject->name == "MiniMapIndicator" ? 1 : 0;
        return n;
    }
};

TEST(GlowingMaterial_Setting_Cooking, TakesTheGlowFromTheHubCamera) {
    Kitchen k;
    // The fixture does not assign this field; the value travelled from the camera's
    // OutlineAnimation by way of the hub's Main_Camera.
    EXPECT_EQ(k.setting->_Glow, k.glow);
    EXPECT_EQ(k.setting->Map_Indicator_Instance, "Map_Marker");
}

TEST(GlowingMaterial_Setting_Cooking, AddAppendsTheGlowAndRemoveTakesItBack) {
    Kitchen k;
    k.setting->Add_Glowing();
    // The glow goes after the existing entries, so the steel surface keeps index 0.
    EXPECT_EQ(k.body->materials, (Kitchen::List{k.steel, k.glow}));
    EXPECT_EQ(k.handle->materials, (Kitchen::List{k.steel, k.glow}));
    EXPECT_TRUE(k.bob->enabled());

    k.body->transform->SetLocalPosition({0, 0.3f, 0});  // the bob moved the model
    k.setting->Remove_Glowing();
    EXPECT_EQ(k.body->materials, (Kitchen::List{k.steel}));
    EXPECT_EQ(k.handle->materials, (Kitchen::List{k.steel}));
    EXPECT_FALSE(k.bob->enabled());
    // Stopping the animator would leave the model wherever the bob had moved it, here 0.3 up, so
    // removal also resets its local position.
    EXPECT_EQ(k.body->transform->localPosition(), glm::vec3(0.0f));
}

TEST(GlowingMaterial_Setting_Cooking, SecondAddLeavesOneGlow) {
    Kitchen k;
    k.setting->Add_Glowing();
    // Without a check for a glow already present, the lists would grow to steel, glow, glow, and
    // one removal might not clear them.
    k.setting->Add_Glowing();
    EXPECT_EQ(k.body->materials, (Kitchen::List{k.steel, k.glow}));
    EXPECT_EQ(k.handle->materials, (Kitchen::List{k.steel, k.glow}));
}

TEST(GlowingMaterial_Setting_Cooking, AlreadyGlowingStillPlacesAnotherMarker) {
    Kitchen k;
    k.setting->UseIndicator = true;
    // Puts the glow on the first renderer by hand and leaves the handle dark. That is enough for
    // the object to count as glowing, so the handle gets nothing.
    k.body->materials = {k.steel, k.glow};
    k.setting->Add_Glowing();
    k.setting->Add_Glowing();
    EXPECT_EQ(k.body->materials, (Kitchen::List{k.steel, k.glow}));
    EXPECT_EQ(k.handle->materials, (Kitchen::List{k.steel}));  // left as it was
    // The marker step does not depend on the glow check: two calls place two markers, even though
    // no material was added.
    EXPECT_EQ(k.Markers(), 2);
    engine::GameObject* marker = k.setting->Map_Indicator_Instance_01;
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->transform()->localPosition(), glm::vec3(0.0f));
    // The stored marker is moved to the front of the children, ahead of the other one.
    EXPECT_EQ(marker->transform()->GetSiblingIndex(), 0);

    k.setting->Remove_Glowing();
    EXPECT_EQ(k.Markers(), 2);  // markers stay
}

TEST(GlowingMaterial_Setting_Cooking, RemoveOnADarkObjectChangesNothing) {
    Kitchen k;
    // Removal has to look for the glow itself; dropping the last entry blindly would strip the
    // steel here.
    k.setting->Remove_Glowing();
    EXPECT_EQ(k.body->materials, (Kitchen::List{k.steel}));
    EXPECT_EQ(k.handle->materials, (Kitchen::List{k.steel}));
}

TEST(GlowingMaterial_Setting_Cooking, WithoutAGlowMaterialAddDoesNothing) {
    // Built without Kitchen: no camera here carries an OutlineAnimation, so there is no glow to
    // take.
    engine::World world;
    auto steel = engine::MakeMaterial("Steel", glm::vec4(0.5f));
    engine::GameObject* cup = engine::GameObject::Create("Cup");
    auto* renderer = cup->AddComponent<engine::MeshRenderer>();
    renderer->materials = {steel};
    auto* setting = cup->AddComponent<GlowingMaterial_Setting_Cooking>();
    setting->all_Renders = {renderer};
    world.RunFrames(1);
    setting->Add_Glowing();
    // An unset glow must not be appended as an empty entry, so the list still holds just the
    // steel.
    EXPECT_EQ(renderer->materials.size(), 1u);
}

TEST(GlowingMaterial_Setting_Cooking, UpdateMaterialReplacesOneEntry) {
    Kitchen k;
    auto copper = engine::MakeMaterial("Copper", glm::vec4(0.8f));
    k.setting->Update_Material(k.body, 0, copper);
    // The list has one entry, so index 3 is out of range. The call leaves the list at its size
    // rather than extending it.
    k.setting->Update_Material(k.body, 3, k.glow);  // no such entry: ignored
    EXPECT_EQ(k.body->materials, (Kitchen::List{copper}));
}

TEST(GlowingMaterial_Setting_Cooking, ScriptCorrectionAddsAStoryGlowWithTheSameRenderers) {
    Kitchen k;
    k.setting->script_Correction();
    // The story component is looked up on the same object, where the correction adds it with the
    // renderer list carried over.
    auto* story = k.setting->GetComponent<GlowingMaterial_Setting_WW>();
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->all_Renders, k.setting->all_Renders);
}

}  // namespace
}  // namespace game
