// CollisionBackend: the collision library behind the physics components, seen through a few calls.
//
// A body is one convex primitive (box, sphere or capsule) at a world pose, already scaled, and is
// known by a slot number that the physics world hands out. The backend answers two questions:
// the nearest body a segment meets, and the bodies whose shapes overlap a given body. A filter
// says per slot which bodies a question may see, so the layer, trigger and rigidbody rules stay
// on the engine's side. BulletBackend.cpp is the one implementation (Bullet's collision world,
// without dynamics); nothing else includes Bullet.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

namespace engine {

enum class ShapeKind : std::uint8_t { Box, Sphere, Capsule };

// A primitive in world units, centred on its body's origin.
struct ShapeDesc {
    ShapeKind kind = ShapeKind::Box;
    glm::vec3 halfExtents{0.5f};  // box
    float radius = 0.5f;          // sphere and capsule
    float halfHeight = 0.5f;      // capsule: half the distance between the centres of its caps
    int axis = 1;                 // capsule: 0 = X, 1 = Y, 2 = Z (local)
};

struct BodyPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

class CollisionBackend {
public:
    // Decides which bodies a query sees.
    class Filter {
    public:
        virtual bool Accept(int slot) const = 0;

    protected:
        ~Filter() = default;
    };

    struct RayHit {
        int slot = -1;
        glm::vec3 point{0.0f};
        glm::vec3 normal{0.0f};  // unit length
        float fraction = 0.0f;   // along the segment, 0 at its start
    };

    CollisionBackend();
    ~CollisionBackend();
    CollisionBackend(const CollisionBackend&) = delete;
    CollisionBackend& operator=(const CollisionBackend&) = delete;

    // Adds a body in a free slot.
    void Insert(int slot, const ShapeDesc& shape, const BodyPose& pose);
    // Removes the body of a slot.
    void Erase(int slot);
    // Moves a body.
    void SetPose(int slot, const BodyPose& pose);
    // Changes a body's shape (its pose stays).
    void SetShape(int slot, const ShapeDesc& shape);

    // The nearest accepted body that the segment from -> to meets, skipping bodies that contain
    // `from`; false when there is none.
    bool RayNearest(const glm::vec3& from, const glm::vec3& to, const Filter& filter,
                    RayHit& hit) const;
    // Appends to `out` the accepted slots whose shapes overlap the body in `slot` (each once).
    void Overlaps(int slot, const Filter& filter, std::vector<int>& out);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
