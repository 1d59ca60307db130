// Ik_Updater: points a character's hand and head poses at new targets when its object appears.
//
// Switched on, it hands over whichever of its targets are set and switches the IK component
// on; switched off, it switches the IK component off, which suspends the IK pass. The targets
// and `ikActive` stay as they are.
#pragma once

#include "engine/Component.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class IKControl;

class Ik_Updater final : public engine::Behaviour {
public:
    IKControl* _IK_Control = nullptr;
    engine::Transform* RH = nullptr;
    engine::Transform* LH = nullptr;
    engine::Transform* LookAt = nullptr;

    void OnEnable() override;
    void OnDisable() override;

    void VisitReferences(engine::ReferenceVisitor& v) override;
};

}  // namespace game
