// SetIkHands: the two hand targets of the chicken pick, taken from the hub when it starts.
#pragma once

#include "engine/Component.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class SetIkHands final : public engine::Behaviour {
public:
    engine::Transform* LeftIK = nullptr;
    engine::Transform* RightIk = nullptr;

    // Fills both targets from referenceManager's ChickenPickLeftIk / ChickenPickRightIk.
    void Start() override;
};

}  // namespace game
