/*
 * Find_Target and Track take turns: the first reserves a point and sets the path, the second waits
 * for the arrival, idles and calls the first again. The reservations live in the list shared by
 * all walkers, which NPC_Manager fills before it spawns them.
 */
#include "game/characters/Walking_NPC.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"

namespace game {

Walking_NPC::Walking_NPC() {
    Expose("Find_Target", &Walking_NPC::Find_Target);
}

void Walking_NPC::Start() {
    NPC_Anim_Beh = NPC_Ani_Beh_Base_Class(GetComponentInChildren<engine::Animator>());
    NPC_Anim_Beh.Update_Anim_State(NPC_Animation_Enum::Idle);
    _Agent = GetComponent<engine::NavMeshAgent>();
    if (!_Agent)
        _Agent = gameObject->AddComponent<engine::NavMeshAgent>();
    _Agent->SetEnabled(true);
    // A pointer to the shared list, not a copy, so walkers see each other's reservations.
    // Find_Target dereferences it, so it is set first.
    _NPC_Walking_Waypoints_Dummy = &_NPC_Walking_Waypoints;
    Find_Target();
}

void Walking_NPC::Find_Target() {
    std::vector<NPC_Walking_WayPoints>& points = *_NPC_Walking_Waypoints_Dummy;
    const int count = static_cast<int>(points.size());
    // Before the first target, index 0 is only a default; without the test on Current_Traget a new
    // walker could free a point someone else holds.
    if (_NPC_AI.Current_Traget && Current_Way_Point_index < count)
        points[Current_Way_Point_index].Is_Avalible = true;
    std::vector<int> free;
    // Leaves out the present point, so the walker has to move: at point 1 of three, with 2
    // reserved, only 0 remains.
    for (int i = 0; i < count; ++i)
        if (points[i].Is_Avalible && i != Current_Way_Point_index)
            free.push_back(i);
    if (free.empty())
        return;
    const int next = free[engine::Random::Range(static_cast<int>(free.size()))];
    points[next].Is_Avalible = false;
    Current_Way_Point_index = next;
    _NPC_AI.Current_Traget = points[next].WayPoint;
    NPC_Anim_Beh.Update_Anim_State(NPC_Animation_Enum::Walking);
    engine::NavMeshPath path;
    if (_Agent && _NPC_AI.Current_Traget &&
        engine::NavMesh::CalculatePath(transform->position(), _NPC_AI.Current_Traget->position(),
                                       path))
        _Agent->SetPath(path);
    StartCoroutine(Track());
}

engine::Routine Walking_NPC::Track() {
    // With no path to follow, it waits and tries again; Find_Target then frees the point and picks
    // another.
    if (!_Agent || !_Agent->hasPath()) {
        NPC_Anim_Beh.Update_Anim_State(NPC_Animation_Enum::Idle);
        co_await engine::wait_seconds(kWait);
        Find_Target();
        co_return;
    }
    while (_Agent->remainingDistance() > kArrived) {
        NPC_Anim_Beh.Update_Anim_State(NPC_Animation_Enum::Walking);
        co_await engine::next_frame();
    }
    NPC_Anim_Beh.Update_Anim_State(NPC_Animation_Enum::Idle);
    co_await engine::wait_seconds(kWait);
    Find_Target();
}

}  // namespace game
