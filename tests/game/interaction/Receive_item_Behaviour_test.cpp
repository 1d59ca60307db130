/*
 * Checks that receiving an item raises the configured event first and strips the glow material
 * afterwards. The listener samples the renderer while the event is running, so the order shows in
 * the recorded string instead of being guessed from the end state.
 */
#include "game/interaction/Receive_item_Behaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/interaction/GlowingMaterial_Setting_Cooking.h"

namespace game {
namespace {

TEST(Receive_item_Behaviour, ReceiveRaisesTheEventThenRemovesTheGlow) {
    engine::World world;
    auto glow = engine::MakeMaterial("GlowShader", glm::vec4(1.0f));
    engine::GameObject* spot = engine::GameObject::Create("Dummy_Stove");
    auto* renderer = spot->AddComponent<engine::MeshRenderer>();
    renderer->materials = {glow};
    auto* setting = spot->AddComponent<GlowingMaterial_Setting_Cooking>();
    setting->_Glow = glow;
    setting->all_Renders = {renderer};
    auto* receiver = spot->AddComponent<Receive_item_Behaviour>();
    std::vector<std::string> record;
    // Reading the materials inside the listener matters: the glow is gone once the call returns,
    // so a later check could not tell which came first.
    receiver->Item_Action_Event.AddConfigured([&] {
        record.push_back(renderer->HasMaterialNamed("GlowShader") ? "placed, glowing"
                                                                  : "placed, dark");
    });

    receiver->ItemReceive_Action_event();

    EXPECT_EQ(record, (std::vector<std::string>{"placed, glowing"}));
    EXPECT_TRUE(renderer->materials.empty());
    EXPECT_TRUE(receiver->Can_Disable_Object);
}

}  // namespace
}  // namespace game
