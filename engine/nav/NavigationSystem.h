// NavigationSystem: the world's navigation service: the walkable ground and the live agents.
//
// Agents move once per frame by the frame's scaled time, in the animation phase (after Update,
// routines and delayed calls, before LateUpdate), as character motion does: a paused game
// (time scale 0) holds them, their motion is smooth at any frame rate, and trigger volumes see
// where they went at the next fixed step. Only enabled agents on active objects are stepped.
#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/World.h"

namespace engine {

class NavMeshAgent;

class NavigationSystem final : public EngineSystem {
public:
    // Bounds the walkable ground to the rectangle spanned by two corners (x and z; heights do
    // not matter). Without one, all ground is walkable.
    void SetWalkableArea(const glm::vec3& cornerA, const glm::vec3& cornerB);
    void ClearWalkableArea() { area_.reset(); }
    // Whether `p` (its x and z) lies on walkable ground.
    bool IsWalkable(const glm::vec3& p) const;
    // The walkable point nearest to `p`, at p's height.
    glm::vec3 ClosestWalkable(const glm::vec3& p) const;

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
    std::optional<Area> area_;
    std::vector<NavMeshAgent*> agents_;
};

}  // namespace engine
