// footstepSimple: makes one footstep guide mark blink, 2 seconds shown, 2 seconds hidden.
//
// Objectives such as "(follow footsteps)" point the player at these marks. Every switch-on
// shows the mark and starts the blink afresh.
#pragma once

#include "engine/Routine.h"
#include "engine/World.h"

namespace engine {
class GameObject;
}

namespace game {

class footstepSimple final : public engine::Behaviour {
public:
    engine::GameObject* footStepChild = nullptr;  // the mark

    void OnEnable() override;
    void OnDisable() override;

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    engine::Routine Blink();
};

}  // namespace game
