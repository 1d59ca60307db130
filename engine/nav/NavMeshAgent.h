// NavMeshAgent: a component that walks its object along a path to a destination.
//
// SetDestination finds a path at once (NavMesh::CalculatePath; nothing is ever pending) and the
// agent follows its corners every frame: it speeds up by `acceleration` toward `speed`, brakes
// (with autoBraking) so as to come to rest `stoppingDistance` short of the end, and turns its
// object about the vertical axis toward the way it goes at up to `angularSpeed`. The agent
// moves its transform directly, so a transform placed by a script is where it starts from.
// Only an enabled agent on an active object moves or takes a destination; switching it off
// drops its path and its speed. Lowering `speed` while moving slows it at once. A path that
// falls short of its destination (a shut door on the way) is looked for again every
// `repathSeconds` with autoRepath, so a door opened later lets the agent on.
#pragma once

#include <glm/glm.hpp>

#include "engine/World.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

class NavMeshAgent final : public Behaviour {
public:
    float speed = 3.5f;           // top speed, units per second
    float acceleration = 8.0f;    // units per second squared, speeding up and braking
    float angularSpeed = 120.0f;  // degrees per second of turning
    float stoppingDistance = 0.0f;
    bool autoBraking = true;     // slow down so as to stop at the end of the path
    bool updateRotation = true;  // turn the object toward the way it goes
    bool isStopped = false;      // hold still on the path (without losing it) while set
    bool autoRepath = true;      // look again for a way to a destination not reached yet
    float repathSeconds = 0.5f;

    // Finds a path to `target` and follows it; false (and no path) when none is found or the
    // agent is switched off. A partial path is followed as far as it goes.
    bool SetDestination(const glm::vec3& target);
    // Where the agent is going (on the ground), or its own position when it has no path.
    glm::vec3 destination() const;
    // Follows `path` (from CalculatePath); false for an invalid path or a switched-off agent.
    bool SetPath(const NavMeshPath& path);
    const NavMeshPath& path() const { return path_; }
    // The path from the agent's position to `target`, without following it.
    bool CalculatePath(const glm::vec3& target, NavMeshPath& path) const;
    // Drops the path; the agent comes to rest where it is.
    void ResetPath();
    // Moves the object to `position` at once, dropping the path; false off walkable ground.
    bool Warp(const glm::vec3& position);

    bool hasPath() const { return hasPath_; }
    bool pathPending() const { return false; }
    NavMeshPathStatus pathStatus() const { return path_.status; }
    // Distance left along the path (0 without one).
    float remainingDistance() const;
    // The corner the agent heads for now (its own position without a path).
    glm::vec3 steeringTarget() const;
    // The current motion, units per second.
    glm::vec3 velocity() const { return velocity_; }
    // Enabled, on an active object, and standing on walkable ground.
    bool isOnNavMesh() const;

    // Switched on: joins the world's agents with no path.
    void OnEnable() override;
    // Switched off: drops the path and leaves the world's agents.
    void OnDisable() override;

    // Internal (NavigationSystem): moves along the path by `dt` seconds.
    void Step(float dt);

private:
    bool AcceptsOrders(const char* what);
    void TurnToward(const glm::vec3& direction, float dt);

    NavMeshPath path_;
    size_t corner_ = 0;  // index of the corner being walked to
    bool hasPath_ = false;
    float currentSpeed_ = 0.0f;
    glm::vec3 velocity_{0.0f};
    glm::vec3 destination_{0.0f};
    glm::vec3 target_{0.0f};  // the destination asked for, which a partial path falls short of
    float sinceRepath_ = 0.0f;
    bool warnedOff_ = false;  // one log line per stretch of being switched off
};

}  // namespace engine
