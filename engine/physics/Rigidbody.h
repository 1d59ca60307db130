// Rigidbody: marks an object (and the colliders on it and below it) as a moving body.
//
// There is no dynamics: every body follows its transform, as a kinematic body does, and the
// flags are kept for content that sets them. What a rigidbody changes is the trigger rule: a
// trigger reports an overlap only when at least one of the two colliders has a rigidbody on its
// object or a parent (see PhysicsWorld.h), so the player, the cameras and the car carry one and
// the static scenery does not.
#pragma once

#include "engine/Component.h"

namespace engine {

class Rigidbody final : public Component {
public:
    bool isKinematic = false;
    bool useGravity = true;
    float mass = 1.0f;
};

}  // namespace engine
