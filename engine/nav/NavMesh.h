// NavMesh: path finding, behind one function so that a real navigation mesh can replace it.
//
// The ground is open: the walkable surface is the level plane through the start point, so a
// target is dropped onto that plane and the path is the straight line to it. The world's
// NavigationSystem may bound the ground to a rectangle: a start outside it has no path, and a
// target outside it gets a partial path that ends at the rectangle's edge.
#pragma once

#include <glm/glm.hpp>

#include "engine/nav/NavMeshPath.h"

namespace engine {

class NavMesh {
public:
    // Fills `path` with the way from `from` to `to` over the current world's ground; true
    // when a complete or partial path was found (the status tells which).
    static bool CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path);
};

}  // namespace engine
