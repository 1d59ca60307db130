// CapsuleCollider: a capsule of `radius` whose total `height` (caps included) runs along one
// local axis, around the collider's center. A height below two radii makes it a sphere. On a
// scaled object the height follows the scale along its axis and the radius the larger of the
// other two.
#pragma once

#include <cstdint>

#include "engine/physics/Collider.h"

namespace engine {

enum class CapsuleAxis : std::uint8_t { X, Y, Z };

class CapsuleCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float r);
    float height() const { return height_; }
    void SetHeight(float h);
    CapsuleAxis direction() const { return direction_; }
    void SetDirection(CapsuleAxis axis);

    ShapeDesc WorldShape(const glm::vec3& lossyScale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    CapsuleAxis direction_ = CapsuleAxis::Y;
};

}  // namespace engine
