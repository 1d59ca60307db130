// Dialog_System_Manager: the conversation a partner character holds, on that character.
#pragma once

#include "engine/Component.h"
#include "game/characters/Dialog_System_Class.h"

namespace game {

class Dialog_System_Manager final : public engine::Behaviour {
public:
    Dialog_System_Class Level_Dialogs;
    // Set in the scene; nothing reads them.
    bool Can_Complete_level = false;
    int Which_Case_Can_Complete = 0;
    int Which_Level_Can_Complete = 0;
    bool Do_Cam_need_Reset = false;

    // The partner's animation is the handler on this object.
    void Start() override;
};

}  // namespace game
