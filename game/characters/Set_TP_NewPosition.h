// Set_TP_NewPosition: puts an object at a target's position and rotation at once.
#pragma once

#include "engine/Component.h"
#include "engine/EventList.h"

namespace engine {
class Transform;
}

namespace game {

class Set_TP_NewPosition final : public engine::Behaviour {
public:
    engine::Transform* _Object = nullptr;
    engine::Transform* Target_Trans = nullptr;
    bool CanInvokeEvent = false;
    engine::EventList Action_Event;

    Set_TP_NewPosition();

    void Update_Traget_Transform();

    void VisitReferences(engine::ReferenceVisitor& v) override;
};

}  // namespace game
