// Collider: the shape of an object for ray queries and trigger volumes.
//
// A collider exists for physics while it is enabled on an object active in the hierarchy: it
// joins the world's PhysicsWorld when it is enabled and leaves when it is disabled, so a switched
// off collider or object is never hit and never touches a trigger. Its shape follows the
// object's transform: world position and rotation, and the lossy scale, which sizes the shape
// (see each collider kind). `center` is an offset in the object's local space.
//
// `isTrigger` and the object's layer and tag are read whenever they are needed, so they can be
// changed at any time. Shape values (center, size, radius...) are copied into the physics world,
// so they change through Set... calls, which update it at once.
//
// There is no dynamics: no collider ever pushes another. Trigger colliders report overlaps (see
// PhysicsWorld.h); solid ones only stop rays.
#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/physics/CollisionBackend.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Behaviour {
public:
    // A trigger volume: rays may pass through it (see Physics.h) and overlaps report events.
    bool isTrigger = false;

    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& c);

    // The rigidbody on this object or the nearest parent that has one, or nullptr.
    Rigidbody* attachedRigidbody() const;

    // The shape in world units for an object of world scale `lossyScale`.
    virtual ShapeDesc WorldShape(const glm::vec3& lossyScale) const = 0;

    // Joins the physics world (when enabled on an active object).
    void OnEnable() override;
    // Leaves the physics world.
    void OnDisable() override;
    ~Collider() override;

protected:
    Collider() = default;
    // Subclasses call this after a shape value changed.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    glm::vec3 center_{0.0f};
    int slot_ = -1;  // in the physics world while >= 0
};

}  // namespace engine
