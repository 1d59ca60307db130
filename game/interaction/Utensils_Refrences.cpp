/*
 * Builds and applies a list of utensils taken from the children of one parent. Populate fills the
 * list, Set_State pushes the stored flags to the objects, and Update_Objs renews the object
 * pointers by position, so child order must match entry order.
 */
#include "game/interaction/Utensils_Refrences.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace game {

Utensils_Refrences::Utensils_Refrences() {
    Expose("Populate", &Utensils_Refrences::Populate);
    Expose("Set_State", &Utensils_Refrences::Set_State);
    Expose("Update_Objs", &Utensils_Refrences::Update_Objs);
}

void Utensils_Refrences::Populate() {
    // Without a parent the authored list is worth more than an empty one.
    if (!_Parent) {
        engine::Log("UTENSIL: '{}' has no _Parent; list left as it was", name());
        return;
    }
    // Clearing first also drops any Is_Enable choices made by hand; the new entries are all added
    // with true.
    _All_Utensils.All_Utensils.clear();
    for (engine::Transform* child : _Parent->transform()->children())
        _All_Utensils.Add_Utensils(child->gameObject, true);
}

void Utensils_Refrences::Set_State() {
    for (Single_Utensil& entry : _All_Utensils.All_Utensils)
        entry.Change_Active_State_To(entry.Is_Enable);
}

void Utensils_Refrences::Update_Objs() {
    if (!_Parent) {
        engine::Log("UTENSIL: '{}' has no _Parent; nothing re-bound", name());
        return;
    }
    const auto& children = _Parent->transform()->children();
    auto& entries = _All_Utensils.All_Utensils;
    // With 5 children and 3 entries, only entries 0 to 2 are re-bound.
    const std::size_t count = std::min(children.size(), entries.size());
    for (std::size_t i = 0; i < count; ++i)
        entries[i].Utensil = children[i]->gameObject;
}

void Utensils_Refrences::VisitReferences(engine::ReferenceVisitor& v) {
    v.Optional("_Parent", _Parent);
}

}  // namespace game
