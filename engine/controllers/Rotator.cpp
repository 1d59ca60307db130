/*
 * Turns the object by each frame's scaled step; the World case multiplies that step on the left,
 * so it acts about world axes.
 */
#include "engine/controllers/Rotator.h"

#include "engine/Transform.h"

namespace engine {

void Rotator::Update() {
    const glm::vec3 step = eulerSpeed * Time::deltaTime();
    if (step == glm::vec3(0.0f))
        return;
    if (space == RotateSpace::Self)
        transform->Rotate(step);
    else
        transform->SetRotation(Transform::FromEuler(step) * transform->rotation());
}

}  // namespace engine
