// updateTarget: a waypoint trigger; the car passing it heads for the next one.
#pragma once

#include "engine/Component.h"

namespace engine {
class Transform;
}

namespace game {

class updateTarget final : public engine::Behaviour {
public:
    engine::Transform* nextTarget = nullptr;

    void OnTriggerEnter(engine::Collider& other) override;

    void VisitReferences(engine::ReferenceVisitor& v) override;
};

}  // namespace game
