/*
 * Checks that executing an item raises its configured event and then removes the glow, where the
 * object has a glow component. GlowingPan puts the renderer, the glow setting and the item on one
 * object, and the tests call ExecuteEvent and look at the materials.
 */
#include "game/interaction/Items_Behaviour.h"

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

// A glowing pan: one renderer listing its own material and the glow.
struct GlowingPan {
    engine::World world;
    std::shared_ptr<engine::Material> glow = engine::MakeMaterial("GlowShader", glm::vec4(1.0f));
    engine::MeshRenderer* renderer = nullptr;
    Items_Behaviour* item = nullptr;

    GlowingPan() {
        engine::GameObject* pan = engine::GameObject::Create("Pan");
        renderer = pan->AddComponent<engine::MeshRenderer>();
        renderer->materials = {engine::MakeMaterial("Steel", glm::vec4(0.5f)), glow};
        auto* setting = pan->AddComponent<GlowingMaterial_Setting_Cooking>();
        setting->_Glow = glow;
        setting->all_Renders = {renderer};
        item = pan->AddComponent<Items_Behaviour>();
    }
    bool Glowing() const { return renderer->HasMaterialNamed("GlowShader"); }
};

TEST(Items_Behaviour, ExecuteEventRaisesTheEventBeforeTheGlowGoes) {
    GlowingPan pan;
    std::vector<std::string> record;
    // The listener looks at the renderer during the raise, so the recorded text tells which came
    // first. A check made after ExecuteEvent could not show the order.
    pan.item->Item_Action_Event.AddConfigured(
        [&] { record.push_back(pan.Glowing() ? "event, glowing" : "event, dark"); });

    pan.item->ExecuteEvent();

    EXPECT_EQ(record, (std::vector<std::string>{"event, glowing"}));
    EXPECT_FALSE(pan.Glowing());
}

TEST(Items_Behaviour, AnItemWithoutListenersStillLosesItsGlow) {
    GlowingPan pan;
    pan.item->ExecuteEvent();
    EXPECT_FALSE(pan.Glowing());
    // One material left out of two means that the steel stayed and only the glow was taken.
    EXPECT_EQ(pan.renderer->materials.size(), 1u);
}

TEST(Items_Behaviour, AnItemWithoutAGlowComponentOnlyRaisesItsEvent) {
    engine::World world;
    // The spoon has neither a renderer nor a glow setting, so ExecuteEvent must cope when there is
    // no glow component to call.
    auto* item = engine::GameObject::Create("Spoon")->AddComponent<Items_Behaviour>();
    int raised = 0;
    item->Item_Action_Event.AddConfigured([&] { ++raised; });
    item->ExecuteEvent();
    EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace game
