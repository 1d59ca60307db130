// Item_Manager: the hand slot for each item type, one manager in the kitchen.
//
// The table is scene data; a type listed twice resolves to its first entry.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "game/interaction/Item_Types.h"

namespace engine {
class Transform;
}

namespace game {

// One row of the table: an item type and the hand slot it flies into.
struct Item {
    Item_Types my_type = Item_Types::Container_Sugar;
    engine::Transform* _parent = nullptr;
};

class Item_Manager final : public engine::Behaviour {
public:
    std::vector<Item> All_Items;

    // The slot of the first entry of type `_Type`, or nullptr when none matches.
    engine::Transform* Get_Item_Parent(Item_Types _Type) const;
};

}  // namespace game
