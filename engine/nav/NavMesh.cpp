#include "engine/nav/NavMesh.h"

#include <cmath>

#include "engine/World.h"
#include "engine/nav/NavigationSystem.h"

namespace engine {

namespace {

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

bool NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path) {
    path.ClearCorners();
    if (!Finite(from) || !Finite(to))
        return false;
    const NavigationSystem* nav = World::Get().FindService<NavigationSystem>();
    if (nav && !nav->IsWalkable(from))
        return false;

    glm::vec3 end(to.x, from.y, to.z);
    path.status = NavMeshPathStatus::Complete;
    if (nav && !nav->IsWalkable(end)) {
        end = nav->ClosestWalkable(end);
        path.status = NavMeshPathStatus::Partial;
    }
    path.corners = {from, end};
    return true;
}

}  // namespace engine
