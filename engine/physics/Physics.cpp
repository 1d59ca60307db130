/*
 * Forwards static ray and sync calls to the current world's PhysicsWorld and resolves a hit's
 * object, transform and rigidbody from its collider. Those three are looked up when asked, so they
 * reflect the hierarchy at that moment, not at the time of the cast.
 */
#include "engine/physics/Physics.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

GameObject* RaycastHit::gameObject() const {
    return collider ? collider->gameObject : nullptr;
}

Transform* RaycastHit::transform() const {
    if (!collider)
        return nullptr;
    // A rigidbody on a parent wins over the collider's own transform, so this can differ from
    // gameObject()'s transform.
    if (Rigidbody* body = collider->attachedRigidbody())
        return body->transform;
    return collider->transform;
}

Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                      float maxDistance, std::uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    // With no physics world found, the ray is simply a miss.
    PhysicsWorld* physics = World::Get().FindService<PhysicsWorld>();
    return physics && physics->Raycast(origin, direction, &hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* physics = World::Get().FindService<PhysicsWorld>();
    // The null hit asks for the yes or no answer alone.
    return physics &&
           physics->Raycast(origin, direction, nullptr, maxDistance, layerMask, triggers);
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* physics = World::Get().FindService<PhysicsWorld>())
        physics->SyncTransforms();
}

}  // namespace engine
