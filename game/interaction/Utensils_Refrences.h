// Utensils_Refrences: the list of kitchen utensils found under one parent object.
//
// The list is filled while authoring (Populate) and kept in the scene; recipes read the
// states through _All_Utensils. Populate, Set_State and Update_Objs are wired in content
// only: no script calls them.
#pragma once

#include "engine/Component.h"
#include "game/interaction/All_Utensil.h"

namespace engine {
class GameObject;
}

namespace game {

class Utensils_Refrences final : public engine::Behaviour {
public:
    engine::GameObject* _Parent = nullptr;  // its children are the utensils
    All_Utensil _All_Utensils;

    Utensils_Refrences();

    // Rebuilds the list: one shown entry per child of _Parent, in child order.
    void Populate();
    // Sets each utensil active = its entry's Is_Enable.
    void Set_State();
    // Re-binds entry i to child i of _Parent, keeping the states; stops at the shorter list.
    void Update_Objs();

    void VisitReferences(engine::ReferenceVisitor& v) override;
};

}  // namespace game
