/*
 * Checks that switching on a group of buttons puts each listed button back into its marked state,
 * whatever was changed in between.
 */
#include "game/ui/Intrection_UI_Button_Handler.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

TEST(Intrection_UI_Button_Handler, EachSwitchOnRestoresTheMarkedButtons) {
    engine::World world;
    auto* open = engine::GameObject::Create("Open");
    auto* pick = engine::GameObject::Create("Pick");
    pick->SetActive(false);
    auto* group = engine::GameObject::Create("Buttons");
    // Off until the list is filled, so the first switch-on already has the entries to apply.
    group->SetActive(false);
    auto* handler = group->AddComponent<Intrection_UI_Button_Handler>();
    // The entry without an object has to be passed over without harm to the others.
    handler->Set_Button_Intrection = {{false, open}, {true, pick}, {true, nullptr}};

    group->SetActive(true);
    EXPECT_FALSE(open->activeSelf());
    EXPECT_TRUE(pick->activeSelf());

    open->SetActive(true);
    pick->SetActive(false);
    group->SetActive(false);
    group->SetActive(true);
    EXPECT_FALSE(open->activeSelf());
    EXPECT_TRUE(pick->activeSelf());
}

}  // namespace game
