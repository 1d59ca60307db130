// All_Utensil: the kitchen's utensils with a shown/hidden state each, in list order.
//
// Every recipe applies these states at its first frame, so a utensil stored as off is
// hidden at the start of every recipe.
#pragma once

#include <vector>

#include "game/interaction/Single_Utensil.h"

namespace engine {
class GameObject;
}

namespace game {

class All_Utensil {
public:
    std::vector<Single_Utensil> All_Utensils;

    // Shows or hides each utensil by its entry's Is_Enable, in list order.
    void Update_State_of_Utensils();
    // Appends an entry for `This_Obj` with state `_state`.
    void Add_Utensils(engine::GameObject* This_Obj, bool _state);
};

}  // namespace game
