// CutScene_Cam_Disable: keeps a cutscene camera (or any object) on for `t` seconds, then
// raises `_event` and switches the object off.
#pragma once

#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/Routine.h"

namespace game {

class GameManager;

class CutScene_Cam_Disable final : public engine::Behaviour {
public:
    float t = 0.0f;
    engine::EventList _event;
    GameManager* _GameManager = nullptr;  // kept for the scene; not used

    CutScene_Cam_Disable();

    void OnEnable() override;
    // Switches the object on and starts its timer.
    void DisableCam_Coroutene();

private:
    engine::Routine Timer();
};

}  // namespace game
