/*
 * Blends the object from its start to the goal by elapsed time, with the goal lifted by the height
 * curve. It switches itself off once its position equals the target's exactly.
 */
#include "game/story/Mover.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace game {

void Mover::Update() {
    if (!_target)
        return;
    const glm::vec3 goal = _target->position();
    if (transform->position() == goal) {
        SetEnabled(false);
        return;
    }
    // Taken on the first moving frame, since every later blend starts from this point rather than
    // from the current position.
    if (OneTime) {
        Ini_Pos = transform->position();
        OneTime = false;
    }
    // No flight time: there at once.
    val = fixedTime > 0.0f ? val + engine::Time::deltaTime() / fixedTime : 1.0f;
    const float t = std::clamp(val, 0.0f, 1.0f);
    // The blend scales the lift too: halfway, with a curve height of 1 and an amplitude of 1, the
    // object is 0.5 above the straight path.
    const glm::vec3 raised = goal + glm::vec3(0.0f, newCurve.Evaluate(val) * Max_Amplitude, 0.0f);
    transform->SetPosition(Ini_Pos + (raised - Ini_Pos) * t);
}

void Mover::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("_target", _target);
}

}  // namespace game
