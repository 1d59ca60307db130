#include "game/core/StaticVariables.h"

#include "engine/World.h"

namespace game {

void StaticVariables::Awake() {
    ResetOnCreation();
    // A scene may be entered from a paused one; the story side always starts running.
    engine::Time::SetTimeScale(1.0f);
    if (Is_Testing) {
        Player_Prefs_Ini();
        MainCase_ID = 0;
        Level_ID = Testing_id - 1;
    }
}

}  // namespace game
