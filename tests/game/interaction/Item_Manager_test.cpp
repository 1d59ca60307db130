/*
 * Checks that looking up an item type walks the configured list in order and returns the parent of
 * the first match.
 */
#include "game/interaction/Item_Manager.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {
namespace {

TEST(Item_Manager, GetItemParentTakesTheFirstEntryOfTheType) {
    engine::World world;
    engine::Transform* leftHand = engine::GameObject::Create("Left")->transform();
    engine::Transform* rightHand = engine::GameObject::Create("Right")->transform();
    engine::Transform* tray = engine::GameObject::Create("Tray")->transform();
    auto* items = engine::GameObject::Create("Items")->AddComponent<Item_Manager>();
    // The frying pan appears twice and is not first in the list, so the lookup must compare types
    // and stop at leftHand.
    items->All_Items = {{Item_Types::Bowl, tray},
                        {Item_Types::Fring_Pan, leftHand},
                        {Item_Types::Fring_Pan, rightHand}};

    EXPECT_EQ(items->Get_Item_Parent(Item_Types::Fring_Pan), leftHand);
    EXPECT_EQ(items->Get_Item_Parent(Item_Types::Bowl), tray);
    // No entry has this type, so the result is null and a caller has to allow for that.
    EXPECT_EQ(items->Get_Item_Parent(Item_Types::Water), nullptr);
}

}  // namespace
}  // namespace game
