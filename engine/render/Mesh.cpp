#include "engine/render/Mesh.h"

namespace engine {

Bounds Mesh::localBounds() const {
    glm::vec3 half = size * 0.5f;
    if (kind == MeshKind::Plane)
        half.y = 0.0f;
    else if (kind == MeshKind::Quad)
        half.z = 0.0f;
    return {-half, half};
}

}  // namespace engine
