// Mesh: the shape a renderer draws.
//
// Scenes are built from primitives, so a mesh is a kind plus a size rather than vertex data;
// the frontend turns each kind into geometry once and scales it. Every primitive is centred on
// its object's origin:
//   Box       size = full extents on x, y, z
//   Sphere    size = diameters (an ellipsoid when they differ)
//   Cylinder  size.x / size.z = diameters, size.y = height, axis along +Y
//   Capsule   as Cylinder; the height includes both caps
//   Plane     size.x by size.z on the XZ plane, facing +Y (size.y is ignored)
//   Quad      size.x by size.y on the XY plane, facing -Z, toward a camera looking along +Z
//   RoundedBox as Box, its edges rounded by `radius` metres (kept round whatever the size)
//   Lathe     a turned shape (`lathe` picks the profile) of diameter size.x / size.z and
//             height size.y, axis along +Y
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <utility>

namespace engine {

enum class MeshKind : std::uint8_t {
    Box,
    Sphere,
    Cylinder,
    Capsule,
    Plane,
    Quad,
    RoundedBox,
    Lathe
};

// The turned shapes of kitchen and home things. Open ones (plates, pans, bowls, cups, pots) have
// a wall of some thickness, so their inside shows.
enum class LatheShape : std::uint8_t {
    None,
    Plate,
    Bowl,
    Pan,
    Pot,
    Cup,
    Bottle,
    Jar,
    Lid,
    Knob,
    Glass,
    Vase,
};

// A profile as (radius, height) points from the bottom centre up, in a unit shape: radius
// 0..0.5, height -0.5..0.5.
struct LatheProfile {
    const glm::vec2* points = nullptr;
    int count = 0;
};
LatheProfile ProfileOf(LatheShape shape);

// An axis-aligned box: corners min and max.
struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
    // How far along the ray from `origin` (along `dir`, in units of its length) it enters the
    // box: 0 when it starts inside, a negative number when it misses.
    float RayEnters(const glm::vec3& origin, const glm::vec3& dir) const {
        float near = 0.0f;
        float far = std::numeric_limits<float>::max();
        for (int a = 0; a < 3; ++a) {
            if (std::abs(dir[a]) < 1e-7f) {
                if (origin[a] < min[a] || origin[a] > max[a])
                    return -1.0f;
                continue;
            }
            float t0 = (min[a] - origin[a]) / dir[a];
            float t1 = (max[a] - origin[a]) / dir[a];
            if (t0 > t1)
                std::swap(t0, t1);
            near = std::max(near, t0);
            far = std::min(far, t1);
            if (near > far)
                return -1.0f;
        }
        return near;
    }
};

struct Mesh {
    MeshKind kind = MeshKind::Box;
    glm::vec3 size{1.0f};
    float radius = 0.0f;                  // RoundedBox only
    LatheShape lathe = LatheShape::None;  // Lathe only

    static Mesh Box(const glm::vec3& size = glm::vec3(1.0f)) { return {MeshKind::Box, size}; }
    static Mesh Sphere(float diameter = 1.0f) { return {MeshKind::Sphere, glm::vec3(diameter)}; }
    static Mesh Cylinder(float diameter = 1.0f, float height = 2.0f) {
        return {MeshKind::Cylinder, {diameter, height, diameter}};
    }
    static Mesh Capsule(float diameter = 1.0f, float height = 2.0f) {
        return {MeshKind::Capsule, {diameter, height, diameter}};
    }
    static Mesh Plane(float width = 10.0f, float depth = 10.0f) {
        return {MeshKind::Plane, {width, 0.0f, depth}};
    }
    static Mesh Quad(float width = 1.0f, float height = 1.0f) {
        return {MeshKind::Quad, {width, height, 0.0f}};
    }

    static Mesh RoundedBox(const glm::vec3& size, float radius) {
        return {MeshKind::RoundedBox, size, radius};
    }
    static Mesh Lathe(LatheShape shape, float diameter, float height) {
        return {MeshKind::Lathe, {diameter, height, diameter}, 0.0f, shape};
    }

    // The box around the shape in the object's local space.
    Bounds localBounds() const;

    bool operator==(const Mesh&) const = default;
};

}  // namespace engine
