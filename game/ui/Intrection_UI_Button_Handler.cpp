/*
 * Replays the Is_Button_ON flags onto the listed objects at each switch-on, overwriting any
 * visibility set in between; entries without an object are skipped.
 */
#include "game/ui/Intrection_UI_Button_Handler.h"

#include "engine/GameObject.h"

namespace game {

Intrection_UI_Button_Handler::Intrection_UI_Button_Handler() {
    Expose("Deactivate_Buttons", &Intrection_UI_Button_Handler::Deactivate_Buttons);
}

void Intrection_UI_Button_Handler::OnEnable() {
    for (const Intrection_UI_Class& entry : Set_Button_Intrection)
        if (entry.Button_Object)
            entry.Button_Object->SetActive(entry.Is_Button_ON);
}

void Intrection_UI_Button_Handler::Deactivate_Buttons() {}

}  // namespace game
