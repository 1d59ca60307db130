/*
 * Ties a collider's life to the physics world: enabling adds it, disabling or destruction removes
 * it, and shape edits are forwarded while it holds a slot. A negative slot_ turns removal and
 * reshaping into no-ops.
 */
#include "engine/physics/Collider.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

PhysicsWorld* CurrentPhysics() {
    World* w = World::Current();
    return w ? w->FindService<PhysicsWorld>() : nullptr;
}

}  // namespace

void Collider::SetCenter(const glm::vec3& c) {
    center_ = c;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    return GetComponentInParent<Rigidbody>();
}

void Collider::OnEnable() {
    World::Get().Service<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    if (slot_ < 0)
        return;
    if (PhysicsWorld* physics = CurrentPhysics())
        physics->Remove(*this);
}

Collider::~Collider() {
    // Colliders leave in OnDisable; this only covers one freed without it.
    if (slot_ < 0)
        return;
    if (PhysicsWorld* physics = CurrentPhysics())
        physics->Remove(*this);
}

// A collider that has not joined needs no update here, because PhysicsWorld::Add reads its shape
// values afresh.
void Collider::ShapeChanged() {
    if (slot_ < 0)
        return;
    if (PhysicsWorld* physics = CurrentPhysics())
        physics->Reshape(*this);
}

}  // namespace engine
