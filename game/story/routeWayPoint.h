// routeWayPoint: the start of a route; switching the route on sets the car off along it.
#pragma once

#include "engine/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class routeWayPoint final : public engine::Behaviour {
public:
    engine::Transform* firstwayPoint = nullptr;
    engine::GameObject* car = nullptr;  // carries the carTapController and its agent

    void OnEnable() override;

    void VisitReferences(engine::ReferenceVisitor& v) override;
};

}  // namespace game
