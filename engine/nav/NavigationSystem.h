// NavigationSystem: the world's navigation service: the walkable ground and the live agents.
//
// Ground. Until Build is called the ground is open: every point is walkable, bounded only by
// the walkable area when one is set (a path is then the straight line, see NavMesh.h). Build
// bakes a navigation mesh from the colliders in the world at that moment; the game calls it
// once a scene is built (and Rebuild when the scenery changed: IsStale says so). A baked mesh
// covers the walkable area when one is set, else everything the colliders span. It keeps until
// the next Build or ClearMesh, a scene load included.
//
// What the bake sees: every enabled solid collider (triggers never block) on an object without
// a rigidbody (moving bodies: the player, cameras, the car) and without a NavMeshAgent on it or
// a parent (an agent must not stand in its own obstacle). The tops of these shapes are the
// ground, the rest blocks, with the agent's radius kept clear.
//
// Doors. A collider whose object or a parent is tagged "door" is left out of the obstacles, so
// doorways are baked open. Its footprint as it stands at the bake (widened by the agent's
// radius) is baked as ground of its own, which every query leaves out while the door is shut:
// its collider still exists, is enabled, and stands where it was baked (within 0.15 m; an
// opened hinged door has swung away). Doors should therefore be closed when the mesh is built.
// An open door's leaf is not an obstacle.
//
// Agents move once per frame by the frame's scaled time, in the animation phase (after Update,
// routines and delayed calls, before LateUpdate), as character motion does: a paused game
// (time scale 0) holds them, their motion is smooth at any frame rate, and trigger volumes see
// where they went at the next fixed step. Only enabled agents on active objects are stepped.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBackend.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

class Collider;
class NavMeshAgent;

class NavigationSystem final : public EngineSystem {
public:
    NavigationSystem();
    ~NavigationSystem() override;

    // Bounds the walkable ground to the rectangle spanned by two corners (x and z; heights do
    // not matter). Without one, all ground is walkable. Bounds the next bake too.
    void SetWalkableArea(const glm::vec3& cornerA, const glm::vec3& cornerB);
    void ClearWalkableArea() { area_.reset(); }

    // Bakes the mesh from the world's colliders now; false (open ground again, with one log
    // line) when nothing walkable was found.
    bool Build(const NavBakeSettings& settings = {});
    // Build with the settings of the last Build.
    bool Rebuild() { return Build(settings_); }
    // Back to open ground.
    void ClearMesh();
    bool hasMesh() const;
    // A mesh was built and the colliders it was built from have since changed (moved, resized,
    // added, removed). Doors opening and closing do not count.
    bool IsStale() const;
    const NavBakeSettings& settings() const { return settings_; }
    // Doors found by the last bake, and how many of them are shut now.
    size_t doorCount() const { return doors_.size(); }
    size_t shutDoorCount() const;
    size_t polygonCount() const;

    // Whether `p` lies on walkable ground (the mesh, within the agent's radius of it).
    bool IsWalkable(const glm::vec3& p) const;
    // The walkable point nearest to `p` (at p's height on open ground).
    glm::vec3 ClosestWalkable(const glm::vec3& p) const;
    // The way from `from` to `to`; see NavMesh::CalculatePath.
    bool CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path,
                       NavDoors doors = NavDoors::AsTheyStand) const;

    // The agents that move, in the order they were switched on.
    const std::vector<NavMeshAgent*>& agents() const { return agents_; }

    // --- used by NavMeshAgent
    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);

    // Moves every agent by `dt` scaled seconds.
    void Animate(float dt) override;

private:
    struct Area {
        glm::vec2 min;  // x, z
        glm::vec2 max;
    };
    struct Door {
        Ref<Collider> collider;
        glm::vec3 bakedAt{0.0f};  // its world centre at the bake
        bool shut = false;
    };
    // Tells the backend which doors are shut now.
    void UpdateDoors() const;
    bool InArea(const glm::vec3& p) const;
    glm::vec3 ClampToArea(const glm::vec3& p) const;

    std::optional<Area> area_;
    std::vector<NavMeshAgent*> agents_;
    NavBakeSettings settings_;
    std::unique_ptr<NavMeshBackend> backend_;
    mutable std::vector<Door> doors_;
    std::uint64_t bakedFingerprint_ = 0;
};

}  // namespace engine
