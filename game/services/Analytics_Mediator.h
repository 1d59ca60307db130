// Analytics_Mediator: the analytics events the game sends, reached through Instance().
//
// Only the level events are declared here; the real behaviour (event names, SDK readiness)
// comes with the analytics work. They are virtual so that a test can record what is sent.
#pragma once

#include "game/core/Singleton.h"

namespace game {

class Analytics_Mediator : public Singleton<Analytics_Mediator> {
public:
    // A level starts; `level` is the stored index + 1.
    virtual void LevelStart_Event(int /*level*/) {}
    // A level is completed; `level` is the stored index + 1.
    virtual void LevelComplete_Event(int /*level*/) {}
};

}  // namespace game
