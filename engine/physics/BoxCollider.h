// BoxCollider: a box of `size` (full extents on the local axes) around the collider's center.
// Each extent is multiplied by the object's lossy scale on that axis.
#pragma once

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    const glm::vec3& size() const { return size_; }
    void SetSize(const glm::vec3& s);

    ShapeDesc WorldShape(const glm::vec3& lossyScale) const override;

private:
    glm::vec3 size_{1.0f};
};

}  // namespace engine
