/*
 * Lights one image of a menu button by index, so the order of All_Button_States has to follow the
 * values of Button_States.
 */
#include "game/ui/Home_Menu_UI.h"

#include "engine/GameObject.h"

namespace game {

void Home_Menu_UI::Update_Button_State(Button_States state) {
    _Button_State = state;
    const auto shown = static_cast<std::size_t>(state);
    for (std::size_t k = 0; k < All_Button_States.size(); ++k)
        if (All_Button_States[k])
            All_Button_States[k]->SetActive(k == shown);
}

void Home_Menu_UI::Update_Button_State2(Button_States state) {
    // Once locked, the button leaves that state only through Update_Button_State.
    if (_Button_State == Button_States::Locked)
        return;
    Update_Button_State(state);
}

}  // namespace game
