// Single_Utensil: one kitchen utensil and whether recipes start with it shown.
//
// Plain data kept in a list by All_Utensil; content sets both fields.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

class Single_Utensil {
public:
    engine::GameObject* Utensil = nullptr;
    bool Is_Enable = true;

    // Sets the utensil's object active = `_state`; an unset utensil is logged and skipped.
    void Change_Active_State_To(bool _state);
};

}  // namespace game
