// menuScript: pause and resume with the input systems and all audio.
//
// A pause silences every sound and switches both input event systems off at once; a second
// later the game freezes (time scale 0) and input comes back, so the taps of the first second
// are ignored and the pause menu responds after it. Resume lifts the audio pause and runs time.
#pragma once

#include "engine/World.h"

namespace game {

class menuScript final : public engine::Behaviour {
public:
    engine::GameObject* eventSystem = nullptr;
    engine::GameObject* eventSystem2 = nullptr;
    bool state1 = false;  // whether each was active when the component started
    bool state2 = false;

    menuScript();

    // Before the first frame: notes whether each event system is active.
    void Start() override;
    void GamePause();
    void Resum();
    // The delayed half of a pause: time scale 0 and input on again.
    void TimeScale();

    void VisitReferences(engine::ReferenceVisitor& v) override;
};

}  // namespace game
