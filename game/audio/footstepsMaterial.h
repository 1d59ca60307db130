// footstepsMaterial: makes a trail of footstep marks blink together.
//
// Every direct child is switched on for `time` seconds, then off for as long, with a new
// random `time` between 1 and 1.5 seconds each round, so neighbouring trails drift apart.
#pragma once


#include "engine/Routine.h"
#include "engine/World.h"

namespace game {

class footstepsMaterial final : public engine::Behaviour {
public:
    float time = 0.0f;  // seconds of the current blink

    void Start() override;

private:
    engine::Routine Blink();
    void Show(bool on);

};

}  // namespace game
