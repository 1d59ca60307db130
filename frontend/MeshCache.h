// MeshCache: the GPU geometry of the engine's primitive meshes, made once and reused.
//
// Every primitive is built at unit size around the origin and scaled by the object's matrix
// (see engine/render/Mesh.h). A capsule cannot be scaled from one unit shape without
// squashing its caps, so capsules are cached per height-to-diameter ratio (rounded). Rounded
// boxes are one shape for every size: their corner vertices carry the corner's direction and the
// vertex shader places them `radius` in from the box's faces (see RoundnessOf). Lathe shapes are
// cached per profile.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <map>

#include "engine/render/Mesh.h"
#include "frontend/Gl.h"

namespace frontend {

struct GpuMesh {
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
};

// Which cached geometry a mesh uses and how to scale it from unit size.
struct MeshKey {
    engine::MeshKind kind = engine::MeshKind::Box;
    int capsuleRatio = 0;  // height / diameter in hundredths (capsules only)
    engine::LatheShape lathe = engine::LatheShape::None;
    auto operator<=>(const MeshKey&) const = default;
};

class MeshCache {
public:
    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    // The key of an engine mesh.
    static MeshKey KeyOf(const engine::Mesh& mesh);
    // The scale to apply to the cached geometry of KeyOf(mesh).
    static glm::vec3 ScaleOf(const engine::Mesh& mesh);
    // A rounded box's corner radius over its size per axis (0 for every other kind).
    static glm::vec3 RoundnessOf(const engine::Mesh& mesh);
    // The geometry for a key, built on first use.
    const GpuMesh& Get(const MeshKey& key);
    size_t size() const { return meshes_.size(); }

private:
    std::map<MeshKey, GpuMesh> meshes_;
};

}  // namespace frontend
