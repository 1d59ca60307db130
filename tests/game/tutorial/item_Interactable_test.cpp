/*
 * Presses a relay with two events three times, switches its object off and on, and presses it once
 * more, to pin down which event each press raises.
 */
#include "game/tutorial/item_Interactable.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {
namespace {

TEST(item_Interactable, EachPressRaisesTheNextEntryAndASwitchOnStartsOver) {
    engine::World world;
    auto* relay = engine::GameObject::Create("Tap")->AddComponent<item_Interactable>();
    std::vector<int> raised;
    relay->My_events.resize(2);
    relay->My_events[0].AddConfigured([&] { raised.push_back(0); });
    relay->My_events[1].AddConfigured([&] { raised.push_back(1); });
    // The third press finds both events already raised and adds nothing, so the list still reads
    // 0, 1 after the loop.
    for (int k = 0; k < 3; ++k)
        relay->Call_Item_Event();
    relay->gameObject->SetActive(false);
    relay->gameObject->SetActive(true);
    relay->Call_Item_Event();
    EXPECT_EQ(raised, (std::vector<int>{0, 1, 0}));
}

}  // namespace
}  // namespace game
