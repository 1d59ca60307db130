/*
 * Holds a capsule's local dimensions and derives its scaled shape; the setters store a value, then
 * call ShapeChanged so a joined body is updated.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider::SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
    height_ = h;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleAxis axis) {
    direction_ = axis;
    ShapeChanged();
}

ShapeDesc CapsuleCollider::WorldShape(const glm::vec3& lossyScale) const {
    const glm::vec3 s = glm::abs(lossyScale);
    const int axis = static_cast<int>(direction_);
    const float along = s[axis];
    // Modulo 3 picks the other two axes: for Y (1) they are 2 and 0.
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    ShapeDesc d;
    d.kind = ShapeKind::Capsule;
    d.axis = axis;
    d.radius = std::abs(radius_) * across;
    // The default capsule under scale (2, 1, 1) gets radius 1 and max(0, 1 - 1) = 0, a sphere.
    d.halfHeight = std::max(0.0f, std::abs(height_) * along * 0.5f - d.radius);
    return d;
}

}  // namespace engine
