/*
 * Checks that one glow material is added to mesh and skinned renderers alike and taken off again,
 * and that a stored guide level can suppress it. Nursery stores the level, wires the camera's
 * pulse through referenceManager and runs a frame; each test then drives the setting and compares
 * whole material lists, so order and duplicates count too.
 */
#include "game/interaction/GlowingMaterial_Setting.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/PrefKeys.h"
#include "game/core/referenceManager.h"
#include "game/interaction/OutlineAnimation2.h"

namespace game {
namespace {

using List = std::vector<std::shared_ptr<engine::Material>>;

// The story camera with its pulse, and a baby with a cot (mesh) and a skinned body.
struct Nursery {
    engine::World world;
    std::shared_ptr<engine::Material> glow = engine::MakeMaterial("DecayMaterial", glm::vec4(1.0f));
    std::shared_ptr<engine::Material> skin = engine::MakeMaterial("Skin", glm::vec4(0.9f));
    std::shared_ptr<engine::Material> wood = engine::MakeMaterial("Wood", glm::vec4(0.4f));
    GlowingMaterial_Setting* setting = nullptr;
    engine::MeshRenderer* cot = nullptr;
    engine::SkinnedMeshRenderer* body = nullptr;

    explicit Nursery(int guideLevel) {
        // Preferences live in memory here, so a level set by one test does not come from or reach
        // the machine's stored settings. They are replaced before the level is written, or the
        // write would go to the previous store.
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
        engine::PlayerPrefs::SetInt(PrefKeys::GuideLevel, guideLevel);
        world.BeginConstruction();
        engine::GameObject* camera = engine::GameObject::Create("ThirdPersonCam");
        camera->AddComponent<OutlineAnimation2>()->GlowMaterial = glow;
        engine::GameObject::Create("referenceManager")
            ->AddComponent<referenceManager>()
            ->thirdPersonCam = camera;
        engine::GameObject* baby = engine::GameObject::Create("Baby");
        cot = baby->AddComponent<engine::MeshRenderer>();
        cot->materials = {wood};
        body = engine::GameObject::Create("Body", baby->transform())
                   ->AddComponent<engine::SkinnedMeshRenderer>();
        body->materials = {skin};
        setting = baby->AddComponent<GlowingMaterial_Setting>();
        setting->all_Renders = {cot};
        setting->all_skin_Renders = {body};
        world.EndConstruction();
        world.RunFrames(1);
    }
};

TEST(GlowingMaterial_Setting, AddGlowsMeshesAndSkinsAndRemoveRestoresThem) {
    Nursery n(0);
    n.setting->Add_Glowing();
    EXPECT_EQ(n.cot->materials, (List{n.wood, n.glow}));
    EXPECT_EQ(n.body->materials, (List{n.skin, n.glow}));
    // A second add must leave the list at two entries; a repeated glow would show as a third.
    n.setting->Add_Glowing();  // already glowing
    EXPECT_EQ(n.body->materials, (List{n.skin, n.glow}));

    n.setting->Remove_Glowing();
    EXPECT_EQ(n.cot->materials, (List{n.wood}));
    EXPECT_EQ(n.body->materials, (List{n.skin}));
}

TEST(GlowingMaterial_Setting, RemoveWithoutASavedListStripsEveryGlowCopy) {
    Nursery n(0);
    // The copy is a separate object with a longer name, so comparing pointers with the pulse's
    // material would miss it. No add came first, so there is no earlier list to put back and the
    // glows must be picked out of the current one.
    auto copy = engine::Material::Instantiate(*n.glow);  // "DecayMaterial (Instance)"
    n.body->materials = {n.skin, copy, n.glow};
    n.setting->Remove_Glowing();
    EXPECT_EQ(n.body->materials, (List{n.skin}));
}

TEST(GlowingMaterial_Setting, GuideLevelKeepsEverythingDark) {
    // Level 1 is the only difference from the first test, where level 0 lets the same call glow.
    Nursery n(1);
    n.setting->Add_Glowing();
    EXPECT_EQ(n.cot->materials, (List{n.wood}));
    EXPECT_EQ(n.body->materials, (List{n.skin}));
}

}  // namespace
}  // namespace game
