/*
 * Moves the figure by speed times frame time along its facing direction, flattened to the ground,
 * whenever its walking animation runs and no live agent steers it.
 */
#include "content/world/Stride.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/nav/NavMeshAgent.h"

namespace content {

void Stride::Update() {
    const auto* animator = GetComponent<engine::Animator>();
    if (!animator || !animator->applyRootMotion ||
        !(animator->GetBool("walking") || animator->GetBool("walk")))
        return;
    if (const auto* agent = GetComponent<engine::NavMeshAgent>();
        agent && agent->isActiveAndEnabled())
        return;
    glm::vec3 ahead = transform->forward();
    ahead.y = 0.0f;
    // Facing straight up or down leaves almost no horizontal part, and normalizing a zero vector
    // would put NaN into the position.
    if (glm::length(ahead) < 1e-4f)
        return;
    transform->SetPosition(transform->position() +
                           glm::normalize(ahead) * speed * engine::Time::deltaTime());
}

}  // namespace content
