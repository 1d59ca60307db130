// SimpleLookAt: turns an object to face its target every frame; with LockY_Axis only about
// the vertical axis, so it never tilts.
#pragma once

#include "engine/Component.h"

namespace engine {
class Transform;
}

namespace game {

class SimpleLookAt final : public engine::Behaviour {
public:
    engine::Transform* Target = nullptr;
    bool LockY_Axis = true;

    void Update() override;
};

}  // namespace game
