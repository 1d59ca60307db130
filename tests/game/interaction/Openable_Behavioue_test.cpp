/*
 * Checks a door or similar object whose use can raise an event, remove its glow and switch off its
 * collider. One test covers the plain setters; the other runs the four combinations of event
 * allowed and glow component present. The table shows the two settings to be independent: the
 * first decides the raises, the second the glow and collider.
 */
#include "game/interaction/Openable_Behavioue.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/interaction/GlowingMaterial_Setting_Cooking.h"

namespace game {
namespace {

TEST(Openable_Behavioue, SettersLockAndSwitchTheEvent) {
    engine::World world;
    auto* door = engine::GameObject::Create("Fridge_Door")->AddComponent<Openable_Behavioue>();
    // True means locked here: the argument ends up unchanged in Is_Locked.
    door->Set_Opnable_State(true);
    door->Enable_OpenAble_Event(true);
    EXPECT_TRUE(door->Is_Locked);
    EXPECT_TRUE(door->CanUseEvent);
    door->Set_Opnable_State(false);
    door->Enable_OpenAble_Event(false);
    EXPECT_FALSE(door->Is_Locked);
    EXPECT_FALSE(door->CanUseEvent);
}

struct OpenCase {
    const char* name;
    bool canUseEvent;
    bool withGlow;
    int raised;              // Open_Behaviour raises after two uses
    bool colliderStaysOn;    // after the first use
    bool glowingAfterwards;  // after the first use
};

// GoogleTest finds this by argument-dependent lookup and prints the case name on a failure instead
// of the raw bytes of the struct.
void PrintTo(const OpenCase& c, std::ostream* os) {
    *os << c.name;
}

class OpenableUse : public testing::TestWithParam<OpenCase> {};

TEST_P(OpenableUse, EventGlowAndColliderFollowTheSettings) {
    const OpenCase c = GetParam();
    engine::World world;
    auto glow = engine::MakeMaterial("GlowShader", glm::vec4(1.0f));
    engine::GameObject* oven = engine::GameObject::Create("Oven_Door");
    auto* collider = oven->AddComponent<engine::BoxCollider>();
    auto* renderer = oven->AddComponent<engine::MeshRenderer>();
    // The renderer has the glow material in every case. Without the glow component it must still
    // be there after a use, which is why those rows expect true.
    renderer->materials = {glow};
    if (c.withGlow) {
        auto* setting = oven->AddComponent<GlowingMaterial_Setting_Cooking>();
        setting->_Glow = glow;
        setting->all_Renders = {renderer};
    }
    auto* door = oven->AddComponent<Openable_Behavioue>();
    door->CanUseEvent = c.canUseEvent;
    int raised = 0;
    door->Open_Behaviour.AddConfigured([&] { ++raised; });

    door->Call_OpenAbleEvent();
    EXPECT_EQ(collider->enabled(), c.colliderStaysOn);
    EXPECT_EQ(renderer->HasMaterialNamed("GlowShader"), c.glowingAfterwards);
    // The second call is made directly, so a collider switched off by the first does not stop it.
    // With the event allowed the count reaches 2 with or without a glow.
    door->Call_OpenAbleEvent();
    EXPECT_EQ(raised, c.raised);
}

INSTANTIATE_TEST_SUITE_P(Openable_Behavioue, OpenableUse,
                         testing::Values(OpenCase{"EventNoGlow", true, false, 2, true, true},
                                         OpenCase{"EventWithGlow", true, true, 2, false, false},
                                         OpenCase{"SilentNoGlow", false, false, 0, true, true},
                                         OpenCase{"SilentWithGlow", false, true, 0, false, false}),
                         [](const testing::TestParamInfo<OpenCase>& param) {
                             // The name becomes part of the test's name, so each must be unique
                             // and made of letters, digits or underscores.
                             return std::string(param.param.name);
                         });

}  // namespace
}  // namespace game
