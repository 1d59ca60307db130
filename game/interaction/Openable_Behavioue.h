// Openable_Behavioue: a door, drawer or appliance the Open button works on.
//
// Recipe scripts lock and unlock it and switch its event on and off as steps advance. With a
// glow component on the object it is usable once: the first use also disables its collider so
// the look ray stops finding it; without one it stays usable.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/EventList.h"

namespace game {

class Openable_Behavioue final : public engine::Behaviour {
public:
    bool Is_Locked = false;    // a locked object ignores the Open button
    bool CanUseEvent = false;  // whether Call_OpenAbleEvent raises Open_Behaviour
    engine::EventList Open_Behaviour;
    // Kept for content; nothing reads them.
    std::string Locked_Message;
    std::string How_To_Open_Message;

    Openable_Behavioue();

    // Locks (true) or unlocks the object.
    void Set_Opnable_State(bool State);
    // Switches the event on or off.
    void Enable_OpenAble_Event(bool can);
    // Raises Open_Behaviour when allowed; then, with a glow present, removes it and disables
    // the collider.
    void Call_OpenAbleEvent();
};

}  // namespace game
