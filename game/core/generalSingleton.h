// generalSingleton: the one helper object that lives for the whole run.
//
// The first one to wake keeps its object across scene loads and registers itself; any copy
// that wakes later (every gameplay scene carries one) destroys its own object, so the
// registered one is never replaced while it lives.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Transform;
}

namespace game {

class generalSingleton : public engine::Behaviour {
public:
    // Registers this one and keeps it across loads, or destroys this copy if one is registered.
    void Awake() override;

    // Moves `currentObject` onto `newPosition`: world position first, then world rotation.
    void repositionControls(engine::Transform* currentObject, engine::Transform* newPosition);

    // The registered one, or nullptr before the first wakes (or once it is gone).
    static generalSingleton* Instance();

private:
    static engine::Ref<generalSingleton> instance;
};

}  // namespace game
