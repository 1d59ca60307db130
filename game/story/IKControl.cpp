/*
 * Turns the targets held by the component into look-at and hand goals on the animator.
 * OnAnimatorIK does the writing, and Update can ask for an extra evaluation that advances no time.
 */
#include "game/story/IKControl.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/Transform.h"
#include "engine/animation/Animator.h"

namespace game {

IKControl::~IKControl() = default;

void IKControl::Update() {
    if (In_Update && animator)
        animator->Evaluate(0.0f);
}

// Falls linearly with distance: 1 unit away gives (4 - 1) / 4 = 0.75. The clamp keeps the result
// between 0 and 1, so 6 units counts as 4 and gives 0.
float IKControl::LookWeight(float distance) {
    return (Look_Range - std::clamp(distance, 0.0f, Look_Range)) / Look_Range;
}

void IKControl::OnAnimatorIK(int /*layer*/) {
    if (!animator)
        return;
    using engine::AvatarIKGoal;
    if (!ikActive) {
        animator->SetIKPositionWeight(AvatarIKGoal::RightHand, 0.0f);
        animator->SetIKRotationWeight(AvatarIKGoal::RightHand, 0.0f);
        animator->SetLookAtWeight(0.0f);
        return;
    }
    if (lookObj) {
        const float d = glm::distance(transform->position(), lookObj->position());
        animator->SetLookAtWeight(LookWeight(d));
        animator->SetLookAtPosition(lookObj->position());
    }
    // A hand without a target is skipped, so its goal is not written in this pass.
    const auto reach = [this](AvatarIKGoal goal, engine::Transform* target) {
        if (!target)
            return;
        animator->SetIKPositionWeight(goal, Hand_Position_Weight);
        animator->SetIKRotationWeight(goal, 1.0f);
        animator->SetIKPosition(goal, target->position());
        animator->SetIKRotation(goal, target->rotation());
    };
    reach(AvatarIKGoal::RightHand, rightHandObj);
    reach(AvatarIKGoal::LeftHand, LeftHandObj);
}

void IKControl::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("animator", animator);
}

}  // namespace game
