// NavMeshPath: a path over walkable ground, as a polyline of corners, and how far it gets.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

enum class NavMeshPathStatus : std::uint8_t {
    Complete,  // the path ends at the target
    Partial,   // the target cannot be reached; the path ends as near to it as the ground allows
    Invalid,   // no path (the start is not on walkable ground, or the points are not numbers)
};

struct NavMeshPath {
    // From the start to the end; the first corner is the start.
    std::vector<glm::vec3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;

    // Forgets the corners; the status becomes Invalid.
    void ClearCorners() {
        corners.clear();
        status = NavMeshPathStatus::Invalid;
    }
    // The length along the corners.
    float Length() const {
        float total = 0.0f;
        for (size_t i = 1; i < corners.size(); ++i)
            total += glm::distance(corners[i - 1], corners[i]);
        return total;
    }
};

}  // namespace engine
