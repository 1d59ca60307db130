/*
 * Builds unit-size vertex and index data for the engine's mesh kinds on the CPU, uploads it on
 * first request and keeps the GL objects until the cache is destroyed. KeyOf reduces a mesh to
 * what changes its geometry, Get looks that key up and runs Build on a miss, and ScaleOf and
 * RoundnessOf give the per-object values that fit the shared shape to one mesh. KeyOf and ScaleOf
 * must stay in step, since a capsule's height comes from both. Get and the destructor issue GL
 * calls, so they need a current context.
 */
#include "frontend/MeshCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace frontend {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kSegments = 16;
constexpr int kRings = 6;

// Uploaded byte for byte, so a change to the members or their order must be matched by the
// attribute pointers in Get.
struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
};

struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;

    // Indices are 16 bits wide, so one Geometry can address at most 65536 vertices; the rounded
    // box, for instance, uses 6 * 64 = 384.
    std::uint16_t Add(const glm::vec3& p, const glm::vec3& n) {
        vertices.push_back({p, n});
        return static_cast<std::uint16_t>(vertices.size() - 1);
    }
    // Takes the corners in order around the face and splits it along a-c; both triangles keep the
    // winding of a, b, c, d.
    void Quad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
        indices.insert(indices.end(), {a, b, c, a, c, d});
    }
};

// Counter-clockwise seen from outside, as GL's default front face.
Geometry MakeBox() {
    Geometry g;
    const glm::vec3 normals[6] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                  {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
    for (const glm::vec3& n : normals) {
        // u only has to be perpendicular to n: the top and bottom faces use x because y would be
        // parallel to their normal and make the cross product zero.
        const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        const glm::vec3 v = glm::cross(n, u);
        const glm::vec3 c = n * 0.5f;
        const auto a = g.Add(c - u * 0.5f - v * 0.5f, n);
        const auto b = g.Add(c - u * 0.5f + v * 0.5f, n);
        const auto d = g.Add(c + u * 0.5f + v * 0.5f, n);
        const auto e = g.Add(c + u * 0.5f - v * 0.5f, n);
        // Since v = n x u, u x v points along n. Going a to e (+u) and then to d (+v) is therefore
        // counter-clockwise from outside on all six faces.
        g.Quad(a, e, d, b);
    }
    return g;
}

// A sphere of diameter 1 whose middle is stretched by `straight` along y (a capsule when > 0).
Geometry MakeRoundedShape(float straight) {
    Geometry g;
    const int rings = kRings * 2;
    for (int r = 0; r <= rings + 1; ++r) {
        // Rings 0..kRings are the top half, kRings+1.. the bottom half: the equator is doubled
        // so the straight part can sit between the halves.
        const int ring = r <= kRings ? r : r - 1;
        // phi runs from 0 at the top pole to pi at the bottom. With 12 steps, r = 6 and r = 7 both
        // give ring 6, so both lie on the equator at phi = pi / 2.
        const float phi = kPi * static_cast<float>(ring) / static_cast<float>(rings);
        const float y = std::cos(phi) * 0.5f;
        const float radius = std::sin(phi) * 0.5f;
        const float offset = (r <= kRings ? 0.5f : -0.5f) * straight;
        // The seam column is stored twice (s = 0 and s = kSegments), so the index loop needs no
        // wrap-around.
        for (int s = 0; s <= kSegments; ++s) {
            const float theta = 2.0f * kPi * static_cast<float>(s) / kSegments;
            const glm::vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi),
                              std::sin(phi) * std::sin(theta));
            g.Add({radius * std::cos(theta), y + offset, radius * std::sin(theta)}, n);
        }
    }
    const int stride = kSegments + 1;
    // There are rings + 2 rows of vertices and so rings + 1 bands. The band between the two
    // equator rows is the capsule's straight wall; for a sphere it has no height and draws
    // nothing.
    for (int r = 0; r <= rings; ++r) {
        for (int s = 0; s < kSegments; ++s) {
            const auto a = static_cast<std::uint16_t>(r * stride + s);
            const auto b = static_cast<std::uint16_t>(a + stride);
            g.Quad(a, static_cast<std::uint16_t>(a + 1), static_cast<std::uint16_t>(b + 1), b);
        }
    }
    return g;
}

// The wall and the caps have their own vertices because their normals differ at the rim; sharing
// them would smooth the edge.
Geometry MakeCylinder() {
    Geometry g;
    for (int s = 0; s <= kSegments; ++s) {
        const float theta = 2.0f * kPi * static_cast<float>(s) / kSegments;
        const glm::vec3 n(std::cos(theta), 0, std::sin(theta));
        g.Add(n * 0.5f + glm::vec3(0, 0.5f, 0), n);
        g.Add(n * 0.5f - glm::vec3(0, 0.5f, 0), n);
    }
    for (int s = 0; s < kSegments; ++s) {
        // Wall vertices alternate top and bottom, so even indices are on the top rim and the next
        // column starts two further on.
        const auto a = static_cast<std::uint16_t>(s * 2);
        g.Quad(a, static_cast<std::uint16_t>(a + 2), static_cast<std::uint16_t>(a + 3),
               static_cast<std::uint16_t>(a + 1));
    }
    for (const float side : {1.0f, -1.0f}) {
        const glm::vec3 n(0, side, 0);
        const auto centre = g.Add(n * 0.5f, n);
        for (int s = 0; s <= kSegments; ++s) {
            const float theta = 2.0f * kPi * static_cast<float>(s) / kSegments;
            g.Add({0.5f * std::cos(theta), side * 0.5f, 0.5f * std::sin(theta)}, n);
        }
        for (int s = 0; s < kSegments; ++s) {
            const auto a = static_cast<std::uint16_t>(centre + 1 + s);
            const auto b = static_cast<std::uint16_t>(a + 1);
            // Growing theta turns from +x towards +z, which is clockwise seen from above, so the
            // top cap lists its rim points in reverse and the bottom cap does not.
            if (side > 0)
                g.indices.insert(g.indices.end(), {centre, b, a});
            else
                g.indices.insert(g.indices.end(), {centre, a, b});
        }
    }
    return g;
}

// A box whose every vertex sits on a corner (position = corner sign / 2) with the direction it
// is pushed out from the rounded corner's centre as its normal; the shader insets the corners
// by the radius. Each face is a cube-map patch split at its middle, so the flat part of the
// face is the strip between the two halves.
Geometry MakeRoundedBox() {
    constexpr int kSteps = 3;  // per quarter round
    Geometry g;
    const glm::vec3 normals[6] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                  {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
    // Two runs of kSteps + 1 points per axis, 8 in all. Points 3 and 4 share a direction but sit
    // on opposite corners, so the quads between them span the flat part.
    constexpr int kSide = 2 * (kSteps + 1);
    for (const glm::vec3& n : normals) {
        const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        const glm::vec3 v = glm::cross(n, u);
        const auto base = static_cast<std::uint16_t>(g.vertices.size());
        for (int i = 0; i < kSide; ++i) {
            const float si = i <= kSteps ? -1.0f : 1.0f;
            const int ii = i <= kSteps ? kSteps - i : i - kSteps - 1;
            // The tangent spaces the directions evenly by angle: ii = 0, 1, 2, 3 gives 0, 15, 30
            // and 45 degrees from the face normal. At 45 degrees the patch meets the neighbouring
            // face's patch with the same direction, so the rounding has no gap.
            const float ti = std::tan(static_cast<float>(ii) / kSteps * kPi * 0.25f) * si;
            for (int j = 0; j < kSide; ++j) {
                const float sj = j <= kSteps ? -1.0f : 1.0f;
                const int jj = j <= kSteps ? kSteps - j : j - kSteps - 1;
                const float tj = std::tan(static_cast<float>(jj) / kSteps * kPi * 0.25f) * sj;
                const glm::vec3 dir = glm::normalize(n + u * ti + v * tj);
                g.Add((n + u * si + v * sj) * 0.5f, dir);
            }
        }
        for (int i = 0; i + 1 < kSide; ++i)
            for (int j = 0; j + 1 < kSide; ++j) {
                const auto a = static_cast<std::uint16_t>(base + i * kSide + j);
                const auto b = static_cast<std::uint16_t>(a + kSide);
                g.Quad(a, b, static_cast<std::uint16_t>(b + 1), static_cast<std::uint16_t>(a + 1));
            }
    }
    return g;
}

// The profile turned about +Y; normals follow the profile's slope, and a point on the axis
// closes the shape there.
Geometry MakeLathe(engine::LatheShape shape) {
    // Profile points are read as (radius, height). A profile with fewer than two points yields no
    // geometry.
    constexpr int kAround = 20;
    const engine::LatheProfile profile = engine::ProfileOf(shape);
    Geometry g;
    // Every profile segment gets its own ring pair so edges stay crisp where the profile turns.
    for (int k = 0; k + 1 < profile.count; ++k) {
        const glm::vec2 a = profile.points[k];
        const glm::vec2 b = profile.points[k + 1];
        const glm::vec2 along = b - a;
        // A segment without length has no direction, and normalizing it would divide by zero.
        if (glm::length(along) < 1e-6f)
            continue;
        // Outward normal of a segment going up the outside: (dy, -dr).
        const glm::vec2 n2 = glm::normalize(glm::vec2(along.y, -along.x));
        const auto base = static_cast<std::uint16_t>(g.vertices.size());
        for (int s = 0; s <= kAround; ++s) {
            const float theta = 2.0f * kPi * static_cast<float>(s) / kAround;
            const float c = std::cos(theta);
            const float si = std::sin(theta);
            const glm::vec3 n(n2.x * c, n2.y, n2.x * si);
            g.Add({a.x * c, a.y, a.x * si}, n);
            g.Add({b.x * c, b.y, b.x * si}, n);
        }
        for (int s = 0; s < kAround; ++s) {
            const auto i0 = static_cast<std::uint16_t>(base + s * 2);
            g.Quad(i0, static_cast<std::uint16_t>(i0 + 1), static_cast<std::uint16_t>(i0 + 3),
                   static_cast<std::uint16_t>(i0 + 2));
        }
    }
    return g;
}

Geometry MakeFlat(const glm::vec3& u, const glm::vec3& v, const glm::vec3& n) {
    Geometry g;
    const auto a = g.Add(-u * 0.5f - v * 0.5f, n);
    const auto b = g.Add(u * 0.5f - v * 0.5f, n);
    const auto c = g.Add(u * 0.5f + v * 0.5f, n);
    const auto d = g.Add(-u * 0.5f + v * 0.5f, n);
    // Picks the winding that faces n, whichever way u and v turn. For the plane, x cross z is -y
    // while n is +y, so the order is reversed; the quad facing -z is reversed too.
    if (glm::dot(glm::cross(u, v), n) > 0)
        g.Quad(a, b, c, d);
    else
        g.Quad(a, d, c, b);
    return g;
}

Geometry Build(const MeshKey& key) {
    switch (key.kind) {
        case engine::MeshKind::Box:
            return MakeBox();
        case engine::MeshKind::Sphere:
            return MakeRoundedShape(0.0f);
        case engine::MeshKind::Cylinder:
            return MakeCylinder();
        // The unit capsule has diameter 1 and height 1 + straight, so a ratio of 250 gives a
        // straight part of 1.5. The lower bound turns a ratio below 100 into a sphere.
        case engine::MeshKind::Capsule:
            return MakeRoundedShape(
                std::max(0.0f, static_cast<float>(key.capsuleRatio) / 100.0f - 1.0f));
        case engine::MeshKind::Plane:
            return MakeFlat({1, 0, 0}, {0, 0, 1}, {0, 1, 0});
        case engine::MeshKind::Quad:
            return MakeFlat({1, 0, 0}, {0, 1, 0}, {0, 0, -1});
        case engine::MeshKind::RoundedBox:
            return MakeRoundedBox();
        case engine::MeshKind::Lathe:
            return MakeLathe(key.lathe);
    }
    // Reached only by a kind outside the cases above, which is drawn as a box.
    return MakeBox();
}

}  // namespace

MeshCache::~MeshCache() {
    for (auto& [key, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vertexBuffer);
        glDeleteBuffers(1, &m.indexBuffer);
    }
}

// Fields that don't affect the kind keep fixed values, so that, for example, boxes of every size
// compare equal and share one entry.
MeshKey MeshCache::KeyOf(const engine::Mesh& mesh) {
    MeshKey key{mesh.kind, 0, engine::LatheShape::None};
    if (mesh.kind == engine::MeshKind::Lathe)
        key.lathe = mesh.lathe;
    if (mesh.kind == engine::MeshKind::Capsule) {
        const float d = std::max(mesh.size.x, 1e-4f);
        // Rounds the ratio to steps of 0.05 to limit how many capsules are cached. Height 1 and
        // diameter 0.6 give 1.667 * 20 = 33.3, rounded to 33 and stored as 165, so the capsule is
        // drawn 0.99 high.
        key.capsuleRatio =
            static_cast<int>(std::lround(std::max(1.0f, mesh.size.y / d) * 20.0f)) * 5;
    }
    return key;
}

glm::vec3 MeshCache::ScaleOf(const engine::Mesh& mesh) {
    switch (mesh.kind) {
        case engine::MeshKind::Capsule:
            // Height is already in the geometry through the ratio, so y is scaled by the diameter,
            // not by size.y, which keeps the caps round.
            return {mesh.size.x, mesh.size.x, mesh.size.z};
        case engine::MeshKind::Plane:
            // The plane has no extent along y, so that component of the size is replaced by 1; the
            // quad does the same for z.
            return {mesh.size.x, 1.0f, mesh.size.z};
        case engine::MeshKind::Quad:
            return {mesh.size.x, mesh.size.y, 1.0f};
        default:
            return mesh.size;
    }
}

glm::vec3 MeshCache::RoundnessOf(const engine::Mesh& mesh) {
    if (mesh.kind != engine::MeshKind::RoundedBox)
        return glm::vec3(0.0f);
    // Guards the division against a zero size. A radius of 0.3 on size (2, 1, 0.5) gives (0.15,
    // 0.3, 0.6), and the last is capped at 0.5, where the roundings from both sides meet.
    const glm::vec3 size = glm::max(mesh.size, glm::vec3(1e-4f));
    return glm::min(glm::vec3(std::max(mesh.radius, 0.0f)) / size, glm::vec3(0.5f));
}

// Entries are never erased and map nodes don't move, so the returned reference stays valid as long
// as the cache. A miss leaves vertex array 0 bound, so bind the mesh's own after this call.
const GpuMesh& MeshCache::Get(const MeshKey& key) {
    auto found = meshes_.find(key);
    if (found != meshes_.end())
        return found->second;
    const Geometry g = Build(key);
    GpuMesh m;
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.vertices.size() * sizeof(Vertex)),
                 g.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &m.indexBuffer);
    // The vertex array records this binding, so it has to be made while m.vao is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(g.indices.size() * sizeof(std::uint16_t)),
                 g.indices.data(), GL_STATIC_DRAW);
    // Attribute 0 is the position and 1 the normal; the vertex shader's locations must match.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    glBindVertexArray(0);
    // Counts indices, not triangles; they are 16-bit, so draws must use GL_UNSIGNED_SHORT.
    m.indexCount = static_cast<GLsizei>(g.indices.size());
    return meshes_.emplace(key, m).first->second;
}

}  // namespace frontend
