/*
 * Stores a sphere's radius and scales it by the largest absolute axis, so scale (1, -3, 2) turns
 * radius 0.5 into 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

ShapeDesc SphereCollider::WorldShape(const glm::vec3& lossyScale) const {
    const glm::vec3 s = glm::abs(lossyScale);
    ShapeDesc d;
    d.kind = ShapeKind::Sphere;
    d.radius = std::abs(radius_) * std::max({s.x, s.y, s.z});
    return d;
}

}  // namespace engine
