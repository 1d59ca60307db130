/*
 * Checks that adding a glow appends the pulse's shared material to a renderer and puts a map
 * marker under it, and that removal takes the material at once but the marker later. Each test
 * builds its own Bathroom, calls the setting, then reads back the renderer's material list and
 * child count.
 */
#include "game/interaction/GlowingMaterial_Setting_WW.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/referenceManager.h"
#include "game/interaction/OutlineAnimation.h"

namespace game {
namespace {

using List = std::vector<std::shared_ptr<engine::Material>>;

// The story camera with its pulse and marker template, and a toothbrush to light.
struct Bathroom {
    engine::World world;
    std::shared_ptr<engine::Material> glow = engine::MakeMaterial("GlowShader", glm::vec4(1.0f));
    std::shared_ptr<engine::Material> plastic = engine::MakeMaterial("Plastic", glm::vec4(0.2f));
    GlowingMaterial_Setting_WW* setting = nullptr;
    engine::MeshRenderer* brush = nullptr;

    Bathroom() {
        engine::Resources::Register("Map_Marker", [](engine::GameObject&) {});
        world.BeginConstruction();
        engine::GameObject* camera = engine::GameObject::Create("ThirdPersonCam");
        auto* pulse = camera->AddComponent<OutlineAnimation>();
        pulse->GlowMaterial = glow;
        pulse->Map_Item_Indicator = "Map_Marker";
        engine::GameObject::Create("referenceManager")
            ->AddComponent<referenceManager>()
            ->thirdPersonCam = camera;
        engine::GameObject* object = engine::GameObject::Create("Toothbrush");
        brush = object->AddComponent<engine::MeshRenderer>();
        brush->materials = {plastic};
        setting = object->AddComponent<GlowingMaterial_Setting_WW>();
        setting->all_Renders = {brush};
        setting->UseIndicator = true;
        world.EndConstruction();
    }
    // The brush is created without children, so its child count is the number of markers.
    int Markers() const { return brush->transform->childCount(); }
};

TEST(GlowingMaterial_Setting_WW, SecondAddIsLoggedAndLeavesOneGlow) {
    Bathroom b;
    b.setting->Add_Glowing();
    EXPECT_TRUE(b.setting->IsGlowing);
    // With the flag cleared by hand, a refusal of the second add cannot come from it; the flag
    // also shows whether that call writes to it.
    b.setting->IsGlowing = false;
    engine::LogCapture capture(engine::LogCapture::Quiet);
    b.setting->Add_Glowing();
    EXPECT_EQ(b.brush->materials, (List{b.plastic, b.glow}));
    EXPECT_FALSE(b.setting->IsGlowing);  // stays as it was
    EXPECT_EQ(capture.Count("Already have Glowing Material"), 1u);
}

TEST(GlowingMaterial_Setting_WW, RemoveTakesTheMarkersAwayOneSecondLater) {
    Bathroom b;
    b.setting->Add_Glowing();
    ASSERT_EQ(b.Markers(), 1);
    b.setting->Remove_Glowing();
    EXPECT_EQ(b.brush->materials, (List{b.plastic}));
    EXPECT_FALSE(b.setting->IsGlowing);
    // Nine frames of 0.1 s reach 0.9 s, short of the one second wait. Three more reach 1.2 s,
    // which leaves room for rounding in the summed frame times.
    b.world.RunFrames(9, 0.1);
    EXPECT_EQ(b.Markers(), 1);
    b.world.RunFrames(3, 0.1);
    EXPECT_EQ(b.Markers(), 0);
}

}  // namespace
}  // namespace game
