/*
 * Keeps one path and walks it. SetDestination and SetPath fill the path, the corner index and the
 * goal; Step, once per frame, then retries a partial path, picks a speed, spends the frame's
 * distance along the corners and turns the object. ResetPath is the common way back to rest, used
 * on failure, on warping and when switching on or off. While hasPath_ is set the path has at least
 * one corner and corner_ is a valid index, which the distance and steering queries rely on.
 */
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavigationSystem.h"

namespace engine {

namespace {

// Closer than this to the stopping point counts as there (rounding would otherwise creep).
constexpr float kArrived = 1e-4f;

}  // namespace

bool NavMeshAgent::AcceptsOrders(const char* what) {
    if (isActiveAndEnabled())
        return true;
    // Game code may ask every frame; one line says enough.
    if (!warnedOff_)
        Log("NAV: '{}' is switched off; {} ignored", name(), what);
    // Stays set until OnEnable clears it.
    warnedOff_ = true;
    return false;
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    if (!AcceptsOrders("SetDestination"))
        return false;
    NavMeshPath p;
    if (!CalculatePath(target, p)) {
        ResetPath();
        return false;
    }
    SetPath(p);
    // These two follow SetPath because it sets both to the last corner, which on a partial path is
    // short of what was asked; a retry needs the real target.
    destination_ = {target.x, p.corners.front().y, target.z};
    target_ = target;
    return true;
}

glm::vec3 NavMeshAgent::destination() const {
    return hasPath_ ? destination_ : transform->position();
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
    if (!AcceptsOrders("SetPath"))
        return false;
    if (path.status == NavMeshPathStatus::Invalid || path.corners.empty()) {
        ResetPath();
        return false;
    }
    path_ = path;
    target_ = path_.corners.back();
    sinceRepath_ = 0.0f;
    // Corner 0 is normally the start itself, so walking begins at corner 1; a path of one corner
    // has only that to head for.
    corner_ = path_.corners.size() > 1 ? 1 : 0;
    hasPath_ = true;
    destination_ = path_.corners.back();
    return true;
}

bool NavMeshAgent::CalculatePath(const glm::vec3& target, NavMeshPath& path) const {
    return NavMesh::CalculatePath(transform->position(), target, path);
}

void NavMeshAgent::ResetPath() {
    path_.ClearCorners();
    corner_ = 0;
    hasPath_ = false;
    currentSpeed_ = 0.0f;
    velocity_ = glm::vec3(0.0f);
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    const NavigationSystem* nav = World::Get().FindService<NavigationSystem>();
    // Without a navigation service any position is accepted, matching the open ground of
    // NavMesh::CalculatePath.
    if (nav && !nav->IsWalkable(position))
        return false;
    transform->SetPosition(position);
    ResetPath();
    return true;
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath_)
        return 0.0f;
    float total = glm::distance(transform->position(), path_.corners[corner_]);
    for (size_t i = corner_ + 1; i < path_.corners.size(); ++i)
        total += glm::distance(path_.corners[i - 1], path_.corners[i]);
    return total;
}

glm::vec3 NavMeshAgent::steeringTarget() const {
    return hasPath_ ? path_.corners[corner_] : transform->position();
}

bool NavMeshAgent::isOnNavMesh() const {
    if (!isActiveAndEnabled())
        return false;
    const NavigationSystem* nav = World::Get().FindService<NavigationSystem>();
    return !nav || nav->IsWalkable(transform->position());
}

void NavMeshAgent::OnEnable() {
    warnedOff_ = false;
    ResetPath();
    World::Get().Service<NavigationSystem>().Register(*this);
}

void NavMeshAgent::OnDisable() {
    ResetPath();
    if (NavigationSystem* nav = World::Get().FindService<NavigationSystem>())
        nav->Unregister(*this);
}

void NavMeshAgent::Step(float dt) {
    if (!hasPath_)
        return;
    // This comes before the isStopped check, so a held agent keeps looking too. Only a complete
    // path replaces the current one; otherwise the old one is kept and the wait starts over.
    if (autoRepath && path_.status == NavMeshPathStatus::Partial) {
        sinceRepath_ += dt;
        NavMeshPath again;
        if (sinceRepath_ >= repathSeconds && CalculatePath(target_, again) &&
            again.status == NavMeshPathStatus::Complete) {
            SetPath(again);
            destination_ = {target_.x, again.corners.front().y, target_.z};
        }
        if (sinceRepath_ >= repathSeconds)
            sinceRepath_ = 0.0f;
    }
    if (isStopped) {
        currentSpeed_ = 0.0f;
        velocity_ = glm::vec3(0.0f);
        return;
    }
    const float toStop = remainingDistance() - stoppingDistance;
    if (toStop <= kArrived) {
        currentSpeed_ = 0.0f;
        velocity_ = glm::vec3(0.0f);
        return;
    }

    // Speed: once it is as fast as it can be and still stop in time (v^2 = 2 a d), brake just
    // hard enough to come to rest at the stopping point; until then speed up toward the top.
    const float accel = std::max(acceleration, 0.0f);
    const float top = std::max(speed, 0.0f);
    const float before = std::min(currentSpeed_, top);
    // At speed 3.5 and acceleration 8, braking starts 12.25 / 16, about 0.77 units, before the
    // stopping point.
    if (autoBraking && before * before >= 2.0f * accel * toStop)
        currentSpeed_ = std::max(0.0f, before - before * before / (2.0f * toStop) * dt);
    else
        currentSpeed_ = std::min(top, before + accel * dt);

    // Walk the corners by this frame's share of the way (at the frame's mean speed, which is
    // exact under steady acceleration); never past the stopping point.
    const float budget = std::min(0.5f * (before + currentSpeed_) * dt, toStop);
    float left = budget;
    glm::vec3 pos = transform->position();
    glm::vec3 heading(0.0f);
    while (left > 0.0f) {
        const glm::vec3 toCorner = path_.corners[corner_] - pos;
        const float d = glm::length(toCorner);
        // On a corner that coincides with the position the previous heading stands, which avoids
        // dividing by zero.
        if (d > 1e-6f)
            heading = toCorner / d;
        if (left < d) {
            pos += heading * left;
            left = 0.0f;
        } else {
            // Several corners can be passed in one frame: with 0.05 left and a corner 0.02 away,
            // 0.03 carries on toward the next.
            pos = path_.corners[corner_];
            left -= d;
            if (corner_ + 1 >= path_.corners.size())
                break;
            ++corner_;
        }
    }
    transform->SetPosition(pos);

    // Without autoBraking the agent gets here at full speed and stops dead. The path is kept, so
    // hasPath() stays true after arrival.
    const bool arrived = budget >= toStop;
    if (arrived)
        currentSpeed_ = 0.0f;
    velocity_ = heading * currentSpeed_;
    if (updateRotation)
        TurnToward(heading, dt);
}

void NavMeshAgent::TurnToward(const glm::vec3& direction, float dt) {
    if (direction.x * direction.x + direction.z * direction.z < 1e-8f)
        return;
    const glm::vec3 f = transform->forward();
    // Taking x before z measures the heading from +Z toward +X, the same way as the current
    // heading below.
    const float want = std::atan2(direction.x, direction.z);
    float turn = want;  // facing straight up or down: no heading to turn from
    if (f.x * f.x + f.z * f.z > 1e-8f) {
        // Signed angle from the current heading, wrapped to [-pi, pi].
        turn = want - std::atan2(f.x, f.z);
        // Going from 170 to -170 degrees gives -340, which wraps to 20, the shorter way round.
        turn = std::remainder(turn, 2.0f * glm::pi<float>());
        const float most = glm::radians(std::max(angularSpeed, 0.0f)) * dt;
        turn = std::clamp(turn, -most, most);
    }
    // Multiplying on the left turns about the world's vertical, so any tilt the object has is
    // carried round with it.
    transform->SetRotation(glm::angleAxis(turn, glm::vec3(0, 1, 0)) * transform->rotation());
}

}  // namespace engine
