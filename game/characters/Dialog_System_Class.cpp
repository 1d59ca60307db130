/*
 * Walks the exchanges with two pieces of shared state: the index picks the exchange and the
 * speaker flag picks which half of it comes next. With two exchanges, four calls give partner,
 * player, partner, player, and the fifth gives kEnd.
 */
#include "game/characters/Dialog_System_Class.h"

namespace game {

This_Dialog_Data Dialog_System_Class::Next_Line_In_Dialog() {
    if (Current_Dialog_Index >= 0 &&
        Current_Dialog_Index < static_cast<int>(_Single_Dialog.size())) {
        Single_Dialog& e = _Single_Dialog[Current_Dialog_Index];
        if (Is_Player_Communicating) {
            Is_Player_Communicating = false;
            if (_Dialog_Partner_Anim_Handler)
                _Dialog_Partner_Anim_Handler->Update_Anim_State(e.Partner_Anim);
            // Built before the event list runs, so the text returned is the one that stood before
            // any listener acted.
            This_Dialog_Data line(e.Other_Dialog, e.OtherDelay, e.Partner_SkipNext);
            e.Partner_Action_Event.Invoke();
            return line;
        }
        if (_Player_Animation_Handler)
            _Player_Animation_Handler->Update_Anim_State(e.Player_Anim);
        This_Dialog_Data line(e.Player_Dialog, e.PlayerDelay, e.Player_SkipNext);
        e.Player_Action_Event.Invoke();
        Is_Player_Communicating = true;
        // Only the player's half moves the index on, because the partner's half still needs this
        // exchange for the answer.
        ++Current_Dialog_Index;
        return line;
    }
    Is_Dialog_Complete = true;
    if (_Player_Animation_Handler)
        _Player_Animation_Handler->Update_Anim_State(Player_Dialog_End_Anim);
    if (_Dialog_Partner_Anim_Handler)
        _Dialog_Partner_Anim_Handler->Update_Anim_State(Partner_End_Anim);
    Dialog_End_Event();
    return {kEnd, 0.0f, false};
}

void Dialog_System_Class::Dialog_End_Event() {
    Dialog_Completed_Action_Event.Invoke();
}

}  // namespace game
