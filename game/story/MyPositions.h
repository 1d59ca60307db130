// MyPositions: puts a handled item back where it came from (its layer, parent and pose).
#pragma once

#include "engine/Component.h"

namespace engine {
class Transform;
}

namespace game {

class MyPositions final : public engine::Behaviour {
public:
    engine::Transform* inetialPosition = nullptr;  // the place the item starts from

    MyPositions();

    // Gives this object the layer, parent, position, rotation and scale of inetialPosition.
    void SetMyInetialPosition();

    void VisitReferences(engine::ReferenceVisitor& v) override;
};

}  // namespace game
