// One conversation between the player and a partner, handed out a line at a time.
//
// Each exchange is the partner's line and the player's answer. Handing a line out switches the
// speaker's animation and raises that line's event list before the HUD types it; after the last
// answer both speakers go to their closing states and the completion list is raised, again on
// every later call.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/EventList.h"
#include "game/characters/Dialog_Partner_Anim_Handler.h"
#include "game/characters/Player_Animation_Handler.h"

namespace game {

// One exchange.
struct Single_Dialog {
    std::string Other_Dialog;
    Partner_Animations Partner_Anim = Partner_Animations::Idle;
    float OtherDelay = 0.0f;
    std::string Partner_Event_Purpose;  // a note for the scene's author
    engine::EventList Partner_Action_Event;
    bool Partner_SkipNext = false;

    std::string Player_Dialog;
    Player_Animations_Enum Player_Anim = Player_Animations_Enum::Same;
    float PlayerDelay = 0.0f;
    std::string Player_Event_Purpose;
    engine::EventList Player_Action_Event;
    bool Player_SkipNext = false;
};

// One line handed out: what the dialog panel types.
struct This_Dialog_Data {
    std::string Talking;
    float Delay = 0.0f;
    bool SkipNext = false;

    This_Dialog_Data(std::string text, float delay, bool skip)
        : Talking(std::move(text)), Delay(delay), SkipNext(skip) {}
};

class Dialog_System_Class {
public:
    // What the last line reads; the panel closes on it.
    static constexpr const char* kEnd = "End_Dialog";

    std::string PlayerImage;  // portraits for the dialog panel (sprite names)
    std::string OtherImage;
    Dialog_Partner_Anim_Handler* _Dialog_Partner_Anim_Handler = nullptr;
    Player_Animation_Handler* _Player_Animation_Handler = nullptr;
    Player_Animations_Enum Player_Dialog_Start_Anim = Player_Animations_Enum::Same;
    Partner_Animations Partner_Start_Anim = Partner_Animations::Idle;
    Player_Animations_Enum Player_Dialog_End_Anim = Player_Animations_Enum::Same;
    Partner_Animations Partner_End_Anim = Partner_Animations::Idle;
    bool Is_Dialog_Complete = false;
    int Current_Dialog_Index = 0;
    bool Is_Player_Communicating = true;  // true: the partner speaks next
    std::vector<Single_Dialog> _Single_Dialog;
    std::string Event_Purpose;
    engine::EventList Dialog_Completed_Action_Event;

    This_Dialog_Data Next_Line_In_Dialog();
    void Dialog_End_Event();
};

}  // namespace game
