// Figure_Pose: how a person holds herself: standing (walking as she moves), sitting, lying or
// reaching out. A script sets the pose; the figure's joints take it from the next frame. Lying
// bends only the limbs: whoever lays her down (a bed, a sofa) turns the body itself.
#pragma once

#include <cstdint>

#include "engine/World.h"

namespace game {

enum class Pose_Kind : std::uint8_t { Stand, Sit, Lie, Reach };

class Figure_Pose final : public engine::Behaviour {
public:
    Pose_Kind pose = Pose_Kind::Stand;

    Figure_Pose();

    // Each sets the pose (also callable by name, for clip marks and delayed calls).
    void Stand() { pose = Pose_Kind::Stand; }
    void Sit() { pose = Pose_Kind::Sit; }
    void Lie() { pose = Pose_Kind::Lie; }
    void Reach() { pose = Pose_Kind::Reach; }
};

}  // namespace game
