// Intrection_UI_Button_Handler: puts a group of HUD buttons back to their start state.
//
// Each switch-on shows exactly the buttons marked on and hides the rest, so a panel that comes
// back after a tutorial or a pause never keeps a button an earlier step left behind.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "game/ui/Intrection_UI_Class.h"

namespace game {

class Intrection_UI_Button_Handler final : public engine::Behaviour {
public:
    engine::GameObject* _Button = nullptr;  // never used
    std::vector<Intrection_UI_Class> Set_Button_Intrection;

    Intrection_UI_Button_Handler();

    // Shows each listed button marked on, hides the others.
    void OnEnable() override;
    // No effect.
    void Deactivate_Buttons();
};

}  // namespace game
