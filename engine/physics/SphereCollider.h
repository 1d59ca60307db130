// SphereCollider: a sphere of `radius` around the collider's center. A scaled object scales the
// radius by its largest scale component, so the sphere stays round and covers the scaled shape.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float r);

    ShapeDesc WorldShape(const glm::vec3& lossyScale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
