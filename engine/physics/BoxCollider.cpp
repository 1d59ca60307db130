/*
 * Keeps a box's full size and derives scaled half extents on request.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::SetSize(const glm::vec3& s) {
    size_ = s;
    ShapeChanged();
}

ShapeDesc BoxCollider::WorldShape(const glm::vec3& lossyScale) const {
    ShapeDesc d;
    d.kind = ShapeKind::Box;
    // abs keeps mirrored scales positive: size 2 at scale -3 gives 3.
    d.halfExtents = glm::abs(size_ * lossyScale) * 0.5f;
    return d;
}

}  // namespace engine
