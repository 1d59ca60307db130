#include "engine/nav/NavigationSystem.h"

#include <algorithm>

#include "engine/nav/NavMeshAgent.h"

namespace engine {

void NavigationSystem::SetWalkableArea(const glm::vec3& cornerA, const glm::vec3& cornerB) {
    area_ = Area{{std::min(cornerA.x, cornerB.x), std::min(cornerA.z, cornerB.z)},
                 {std::max(cornerA.x, cornerB.x), std::max(cornerA.z, cornerB.z)}};
}

bool NavigationSystem::IsWalkable(const glm::vec3& p) const {
    if (!area_)
        return true;
    return p.x >= area_->min.x && p.x <= area_->max.x && p.z >= area_->min.y && p.z <= area_->max.y;
}

glm::vec3 NavigationSystem::ClosestWalkable(const glm::vec3& p) const {
    if (!area_)
        return p;
    return {std::clamp(p.x, area_->min.x, area_->max.x), p.y,
            std::clamp(p.z, area_->min.y, area_->max.y)};
}

void NavigationSystem::Register(NavMeshAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end())
        agents_.push_back(&agent);
}

void NavigationSystem::Unregister(NavMeshAgent& agent) {
    std::erase(agents_, &agent);
}

void NavigationSystem::Animate(float dt) {
    if (dt <= 0.0f)
        return;
    // Stepping only moves transforms (no game code runs), so the list cannot change meanwhile.
    for (NavMeshAgent* agent : agents_)
        agent->Step(dt);
}

}  // namespace engine
