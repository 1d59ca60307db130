// Objective_FewSec: the banner at the top of the kitchen canvas that says what to do next.
//
// Each Show_Objective replaces the banner outright: the routine under way is dropped, the
// object is switched off and on so its appearing animation starts over, and the text is kept
// in lastObj_text for the HUD's info button to show again. The info button stays hidden while
// a banner is up. The banner's wait is so long (50 000 s) that in play it stays until the next
// objective, the level-complete step or the end of the scene.
#pragma once

#include <string>

#include "engine/World.h"

namespace engine {
class Text;
}

namespace game {

class Objective_FewSec final : public engine::Behaviour {
public:
    engine::Text* FiveSec_Text = nullptr;   // the banner's text
    engine::RoutineHandle _Delay;           // the banner routine under way
    engine::GameObject* _Button = nullptr;  // the info button; set by the HUD, may be empty
    std::string lastObj_text;               // the last text shown

    Objective_FewSec();

    // Shows `_Objective` on a freshly restarted banner and hides the info button.
    void Show_Objective(std::string _Objective);

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    // Writes the text, waits, then gives the info button back and hides the banner.
    engine::Routine FiveSecDelay(std::string _Objective);
};

}  // namespace game
