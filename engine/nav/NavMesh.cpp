/*
 * Hands path requests to the world's NavigationSystem when there is one, and otherwise answers
 * with a straight line at the start's height.
 */
#include "engine/nav/NavMesh.h"

#include <cmath>

#include "engine/World.h"
#include "engine/nav/NavigationSystem.h"

namespace engine {

bool NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path,
                            NavDoors doors) {
    if (const NavigationSystem* nav = World::Get().FindService<NavigationSystem>())
        return nav->CalculatePath(from, to, path, doors);
    // No navigation service yet: open ground everywhere.
    path.ClearCorners();
    // A NaN or infinite coordinate fails with the corners already cleared, so no old path is left
    // to follow.
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(from[i]) || !std::isfinite(to[i]))
            return false;
    path.corners = {from, {to.x, from.y, to.z}};
    path.status = NavMeshPathStatus::Complete;
    return true;
}

}  // namespace engine
