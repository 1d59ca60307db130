// WarningFlash: a warning line that shows for a moment each time it is switched on, then
// hides itself through the cooking menu (Deactivate_Warning).
#pragma once

#include "engine/World.h"

namespace game {
class UI_Handler_MainMenu;
}

namespace content {

class WarningFlash final : public engine::Behaviour {
public:
    game::UI_Handler_MainMenu* menu = nullptr;
    double seconds = 2.5;

    WarningFlash();

    // Each time the warning shows: the count to hiding it starts again.
    void OnEnable() override;
    void Hide();

    void VisitReferences(engine::ReferenceVisitor& v) override;
};

}  // namespace content
