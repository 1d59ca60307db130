#include "game/characters/Dialog_System_Manager.h"

#include "engine/GameObject.h"

namespace game {

// Hands the dialog its partner animation handler, which Next_Line_In_Dialog checks before use.
void Dialog_System_Manager::Start() {
    Level_Dialogs._Dialog_Partner_Anim_Handler = GetComponent<Dialog_Partner_Anim_Handler>();
}

}  // namespace game
