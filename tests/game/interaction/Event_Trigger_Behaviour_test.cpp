/*
 * Checks that a body tagged Level_Complete entering the delivery trigger ends the level once,
 * however often it comes back. The trigger reports to the hub, whose effect is read through two
 * static flags. The test moves the tray in, out and in again, and also calls the handler directly.
 */
#include "game/interaction/Event_Trigger_Behaviour.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/StaticVariables_Cooking.h"
#include "game/interaction/GameManager.h"

namespace game {
namespace {

TEST(Event_Trigger_Behaviour, LevelCompleteBodyEnteringTwiceCompletesOnce) {
    engine::World world;
    world.BeginConstruction();
    engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    engine::GameObject* window = engine::GameObject::Create("Delivery_Window");
    window->AddComponent<engine::BoxCollider>()->isTrigger = true;
    auto* trigger = window->AddComponent<Event_Trigger_Behaviour>();
    engine::GameObject* tray = engine::GameObject::Create("Tray");
    tray->tag = "Level_Complete";
    auto* trayCollider = tray->AddComponent<engine::BoxCollider>();
    tray->AddComponent<engine::Rigidbody>()->isKinematic = true;
    tray->transform()->SetPosition({10, 0, 0});
    world.EndConstruction();
    world.RunFrames(2);
    // The test does not assign this reference, so the trigger has found the hub by itself during
    // start-up.
    ASSERT_NE(trigger->_GameManager.get(), nullptr);

    // The hub's level end clears this flag when its wait begins: it tells each completion.
    StaticVariables_Cooking::Is_Level_Complete = false;
    StaticVariables_Cooking::Is_Recipe_Selected_Yet = true;
    tray->transform()->SetPosition({0, 0, 0});
    world.RunFrames(3);
    EXPECT_TRUE(StaticVariables_Cooking::Is_Level_Complete);
    EXPECT_FALSE(StaticVariables_Cooking::Is_Recipe_Selected_Yet);
    // It is the entering body's collider that gets switched off, not the window's.
    EXPECT_FALSE(trayCollider->enabled());

    // Raised again as a probe: a second completion would clear it, as the first one did, so its
    // staying true proves that neither the direct call nor the re-entry completed the level.
    StaticVariables_Cooking::Is_Recipe_Selected_Yet = true;
    tray->transform()->SetPosition({10, 0, 0});
    world.RunFrames(3);
    trigger->OnTriggerEnter(*trayCollider);  // a late report of the switched-off body
    tray->transform()->SetPosition({0, 0, 0});
    world.RunFrames(3);
    EXPECT_TRUE(StaticVariables_Cooking::Is_Recipe_Selected_Yet);
}

}  // namespace
}  // namespace game
