/*
 * Each fixed step reads the agent's speed to choose standing or walking, then sends the target's
 * position again, so a moving target keeps being followed.
 */
#include "game/characters/NavMeshFollow_Target.h"

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/characters/CutSceneAnimController.h"

namespace game {

void NavMeshFollow_Target::Start() {
    _m_Agent = GetComponent<engine::NavMeshAgent>();
}

void NavMeshFollow_Target::FixedUpdate() {
    if (!_m_Agent)
        return;
    // A speed of 0.05 counts as standing, while exactly 0.1 counts as walking.
    if (glm::length(_m_Agent->velocity()) < kStanding) {
        if (_CutSceneAnimController)
            _CutSceneAnimController->Update_One_Anim(CutScene_Animations_Enum::IdleTP);
        if (LookAtTarget) {
            glm::vec3 at = LookAtTarget->position();
            at.y = transform->position().y;  // turn, never tilt
            // With the target straight above or below, levelling makes both points equal and
            // leaves no direction to face, so the turn is skipped.
            if (glm::length(at - transform->position()) > 1e-4f)
                transform->LookAt(at);
        }
    } else if (_CutSceneAnimController) {
        _CutSceneAnimController->Update_One_Anim(CutScene_Animations_Enum::Walking);
    }
    Follow();
}

void NavMeshFollow_Target::Update_Target(engine::Transform* target) {
    Target = target;
    // Before Start has found the agent this sends nothing; the stored target is then picked up by
    // FixedUpdate.
    Follow();
}

void NavMeshFollow_Target::Update_LookAt_Target(engine::Transform* target) {
    LookAtTarget = target;
}

void NavMeshFollow_Target::Follow() {
    if (_m_Agent && Target && _m_Agent->isActiveAndEnabled())
        _m_Agent->SetDestination(Target->position());
}

void NavMeshFollow_Target::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("Target", Target);
    v.Optional("LookAtTarget", LookAtTarget);
    v.Required("_CutSceneAnimController", _CutSceneAnimController);
}

}  // namespace game
