#include "frontend/MeshCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace frontend {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kSegments = 16;
constexpr int kRings = 6;

struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
};

struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;

    std::uint16_t Add(const glm::vec3& p, const glm::vec3& n) {
        vertices.push_back({p, n});
        return static_cast<std::uint16_t>(vertices.size() - 1);
    }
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
        const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        const glm::vec3 v = glm::cross(n, u);
        const glm::vec3 c = n * 0.5f;
        const auto a = g.Add(c - u * 0.5f - v * 0.5f, n);
        const auto b = g.Add(c - u * 0.5f + v * 0.5f, n);
        const auto d = g.Add(c + u * 0.5f + v * 0.5f, n);
        const auto e = g.Add(c + u * 0.5f - v * 0.5f, n);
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
        const float phi = kPi * static_cast<float>(ring) / static_cast<float>(rings);
        const float y = std::cos(phi) * 0.5f;
        const float radius = std::sin(phi) * 0.5f;
        const float offset = (r <= kRings ? 0.5f : -0.5f) * straight;
        for (int s = 0; s <= kSegments; ++s) {
            const float theta = 2.0f * kPi * static_cast<float>(s) / kSegments;
            const glm::vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi),
                              std::sin(phi) * std::sin(theta));
            g.Add({radius * std::cos(theta), y + offset, radius * std::sin(theta)}, n);
        }
    }
    const int stride = kSegments + 1;
    for (int r = 0; r <= rings; ++r) {
        for (int s = 0; s < kSegments; ++s) {
            const auto a = static_cast<std::uint16_t>(r * stride + s);
            const auto b = static_cast<std::uint16_t>(a + stride);
            g.Quad(a, static_cast<std::uint16_t>(a + 1), static_cast<std::uint16_t>(b + 1), b);
        }
    }
    return g;
}

Geometry MakeCylinder() {
    Geometry g;
    for (int s = 0; s <= kSegments; ++s) {
        const float theta = 2.0f * kPi * static_cast<float>(s) / kSegments;
        const glm::vec3 n(std::cos(theta), 0, std::sin(theta));
        g.Add(n * 0.5f + glm::vec3(0, 0.5f, 0), n);
        g.Add(n * 0.5f - glm::vec3(0, 0.5f, 0), n);
    }
    for (int s = 0; s < kSegments; ++s) {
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
            if (side > 0)
                g.indices.insert(g.indices.end(), {centre, b, a});
            else
                g.indices.insert(g.indices.end(), {centre, a, b});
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
        case engine::MeshKind::Capsule:
            return MakeRoundedShape(
                std::max(0.0f, static_cast<float>(key.capsuleRatio) / 100.0f - 1.0f));
        case engine::MeshKind::Plane:
            return MakeFlat({1, 0, 0}, {0, 0, 1}, {0, 1, 0});
        case engine::MeshKind::Quad:
            return MakeFlat({1, 0, 0}, {0, 1, 0}, {0, 0, -1});
    }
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

MeshKey MeshCache::KeyOf(const engine::Mesh& mesh) {
    MeshKey key{mesh.kind, 0};
    if (mesh.kind == engine::MeshKind::Capsule) {
        const float d = std::max(mesh.size.x, 1e-4f);
        key.capsuleRatio =
            static_cast<int>(std::lround(std::max(1.0f, mesh.size.y / d) * 20.0f)) * 5;
    }
    return key;
}

glm::vec3 MeshCache::ScaleOf(const engine::Mesh& mesh) {
    switch (mesh.kind) {
        case engine::MeshKind::Capsule:
            return {mesh.size.x, mesh.size.x, mesh.size.z};
        case engine::MeshKind::Plane:
            return {mesh.size.x, 1.0f, mesh.size.z};
        case engine::MeshKind::Quad:
            return {mesh.size.x, mesh.size.y, 1.0f};
        default:
            return mesh.size;
    }
}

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
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(g.indices.size() * sizeof(std::uint16_t)),
                 g.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    glBindVertexArray(0);
    m.indexCount = static_cast<GLsizei>(g.indices.size());
    return meshes_.emplace(key, m).first->second;
}

}  // namespace frontend
