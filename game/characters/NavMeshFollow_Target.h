// NavMeshFollow_Target: a story character who follows a target with her navigation agent,
// walking while she moves and standing (facing LookAtTarget, if set) when she stops.
#pragma once

#include "engine/Component.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace game {

class CutSceneAnimController;

class NavMeshFollow_Target final : public engine::Behaviour {
public:
    static constexpr float kStanding = 0.1f;  // speed below which she stands

    engine::Transform* Target = nullptr;
    engine::Transform* LookAtTarget = nullptr;  // may be empty
    engine::NavMeshAgent* _m_Agent = nullptr;   // taken from this object at start
    CutSceneAnimController* _CutSceneAnimController = nullptr;

    void Start() override;
    void FixedUpdate() override;

    // Follows `target` from now on, heading for it at once.
    void Update_Target(engine::Transform* target);
    void Update_LookAt_Target(engine::Transform* target);
    void Follow();

    void VisitReferences(engine::ReferenceVisitor& v) override;
};

}  // namespace game
