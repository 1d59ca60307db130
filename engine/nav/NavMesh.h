// NavMesh: path finding over the current world's walkable ground.
//
// Once the world's NavigationSystem has built a navigation mesh (see NavigationSystem.h), a
// path is the corner list of the shortest way over that mesh: around obstacles, through open
// doorways, never through a shut door. An unreachable target gets a partial path to the
// reachable point nearest to it; a start off the mesh gets none.
//
// Until a mesh is built the ground is open, as it always was: the walkable surface is the level
// plane through the start point, so a target is dropped onto that plane and the path is the
// straight line to it. The NavigationSystem may bound the ground to a rectangle: a start
// outside it has no path, and a target outside it gets a partial path that ends at the
// rectangle's edge.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/nav/NavMeshPath.h"

namespace engine {

// Whether a path may lead through shut doors: as they stand (a shut door blocks), or as if
// every door were open (the way a person would go, opening doors on the way).
enum class NavDoors : std::uint8_t { AsTheyStand, Open };

class NavMesh {
public:
    // Fills `path` with the way from `from` to `to` over the current world's ground; true
    // when a complete or partial path was found (the status tells which).
    static bool CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path,
                              NavDoors doors = NavDoors::AsTheyStand);
};

}  // namespace engine
