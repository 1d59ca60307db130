// IKControl: hand and head poses of a character, applied in its animator's IK pass.
//
// While `ikActive` is on, each hand with a target reaches for it at full weight and the head
// turns to the look target, fully when they coincide and not at all from four units away.
// Targets are read on every pass, so a moving target is followed. The animator writes goal
// weights back to 0 before each pass, so switching `ikActive` off (or this component off)
// releases everything on the next pass. The component must sit on the animator's object.
#pragma once

#include "engine/Component.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

class IKControl final : public engine::Behaviour {
public:
    // Beyond this distance the head does not turn to the look target.
    static constexpr float Look_Range = 4.0f;
    // The animator clamps hand position weights to 1: this is full weight.
    static constexpr float Hand_Position_Weight = 100.0f;

    engine::Animator* animator = nullptr;
    bool ikActive = false;
    bool In_Update = false;  // also re-evaluate the animator (time step 0) every frame
    engine::Transform* rightHandObj = nullptr;
    engine::Transform* LeftHandObj = nullptr;
    engine::Transform* lookObj = nullptr;

    ~IKControl() override;

    void Update() override;
    void OnAnimatorIK(int layer) override;

    // The look-at weight for a target `distance` units away.
    static float LookWeight(float distance);

    void VisitReferences(engine::ReferenceVisitor& v) override;
};

}  // namespace game
