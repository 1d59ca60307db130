// StaticVariables: the story (home) side's class-wide state and key names.
//
// The fields themselves are SharedStaticState's statics; this component exists so that each
// scene can reset them when it starts, and can start straight into a level for testing.
#pragma once

#include "game/core/SharedStaticState.h"

namespace game {

class StaticVariables : public SharedStaticState<StaticVariables> {
public:
    // Resets the flags, the stick and the time scale; with Is_Testing, loads the start-up keys
    // and selects level Testing_id.
    void Awake() override;
};

}  // namespace game
