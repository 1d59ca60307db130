// NavMeshBackend: the navigation library behind NavigationSystem, seen through a few calls.
//
// A bake turns a soup of solid triangles (world units) into a tiled walkable mesh; marks are
// footprints (a convex outline on the ground and a height range) baked as areas of their own,
// so that each can be shut to queries later without a rebake (doors). A query finds the corner
// list of the shortest way between two points. RecastBackend.cpp is the one implementation
// (Recast bakes, Detour answers); nothing else includes Recast or Detour.
#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/nav/NavMeshPath.h"
#include "engine/physics/CollisionBackend.h"

namespace engine {

struct NavBakeSettings {
    float agentRadius = 0.3f;  // how far the walkable ground keeps from obstacles
    float agentHeight = 1.7f;  // the headroom it needs
    float agentClimb = 0.3f;   // the highest step it takes
    float maxSlope = 45.0f;    // degrees
    float cellSize = 0.1f;     // ground resolution
    float cellHeight = 0.05f;  // height resolution
    int tileCells = 128;       // tile side in cells: the bake goes tile by tile
};

struct NavBakeInput {
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;  // three vertex indices each, counter-clockwise seen from outside
    // The same shapes as solids: the triangles only give their surfaces, and the space inside a
    // closed shape must not become walkable ground of its own.
    struct Solid {
        ShapeDesc shape;
        BodyPose pose;
        glm::vec2 min{0.0f};  // x, z bounds
        glm::vec2 max{0.0f};
    };
    std::vector<Solid> solids;
    struct Mark {
        std::vector<glm::vec3> outline;  // convex, on the ground plane (y ignored)
        float yMin = 0.0f;
        float yMax = 0.0f;
    };
    std::vector<Mark> marks;
    glm::vec3 min{0.0f};  // the bake covers this box (x and z; y only bounds the geometry)
    glm::vec3 max{0.0f};
};

class NavMeshBackend {
public:
    NavMeshBackend();
    ~NavMeshBackend();
    NavMeshBackend(const NavMeshBackend&) = delete;
    NavMeshBackend& operator=(const NavMeshBackend&) = delete;

    // Replaces the mesh by a bake of `input`; false (and no mesh) when nothing is walkable.
    bool Bake(const NavBakeInput& input, const NavBakeSettings& settings);
    void Clear();
    bool built() const;
    size_t polygonCount() const;

    // Shuts (or opens) the ground of a mark to every query.
    void SetMarkShut(size_t mark, bool shut);
    // How many mesh polygons a mark covers (0 when it fell on no walkable ground).
    size_t markPolygons(size_t mark) const;

    // The mesh point nearest to `p` within `halfExtents` of it (open ground only).
    bool Nearest(const glm::vec3& p, const glm::vec3& halfExtents, glm::vec3& out) const;
    // Fills `corners` with the way from `from` (which must lie within `startExtents` of the
    // mesh) toward `to`: Complete when it ends at the mesh point nearest `to` and that lies
    // within `endTolerance` (horizontally) of it, Partial when it ends as near as the mesh
    // allows, Invalid (no corners) when the start is off the mesh.
    NavMeshPathStatus FindPath(const glm::vec3& from, const glm::vec3& to,
                               const glm::vec3& startExtents, float endTolerance,
                               std::vector<glm::vec3>& corners);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
