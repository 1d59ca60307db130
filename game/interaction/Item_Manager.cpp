/*
 * Scans the table in order; a matching row may itself hold a null slot.
 */
#include "game/interaction/Item_Manager.h"

namespace game {

engine::Transform* Item_Manager::Get_Item_Parent(Item_Types _Type) const {
    for (const Item& entry : All_Items)
        if (entry.my_type == _Type)
            return entry._parent;
    return nullptr;
}

}  // namespace game
