// Physics: ray queries against the colliders of the current world.
//
// A ray meets the nearest collider that is enabled, on an object active in the hierarchy, on a
// layer in the mask (bit n = layer n) and, for trigger colliders, allowed by the trigger choice.
// A ray that starts inside a collider does not hit that collider. Hit points, normals and
// distances are exact for the three shapes. Colliders are seen where their transforms are now: a
// query first brings every moved collider up to date.
//
// The trigger choice: Ignore skips trigger colliders, Collide hits them, and UseGlobal (the
// default) follows the physics world's `queriesHitTriggers`, which is true unless changed, so by
// default rays hit triggers.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <limits>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

enum class QueryTriggerInteraction : std::uint8_t { UseGlobal, Ignore, Collide };

// What a ray hit.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};   // world point on the collider's surface
    glm::vec3 normal{0.0f};  // unit surface normal there
    float distance = 0.0f;   // from the ray's origin

    // The collider's own object.
    GameObject* gameObject() const;
    // The transform of the collider's rigidbody when it has one (a car's body for a hit on one of
    // its parts), else the collider's transform.
    Transform* transform() const;
    // The collider's rigidbody (on its object or a parent), or nullptr.
    Rigidbody* rigidbody() const;
};

class Physics {
public:
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
    // Layer 2 is left out of the default mask, so objects there are skipped unless asked for.
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
    // Longer rays (an infinite maxDistance included) are cut to this many units.
    static constexpr float kLongestRay = 10000.0f;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Casts a ray and fills `hit` with the nearest collider met within maxDistance; false (and
    // `hit` left alone) when there is none or the direction is zero.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity,
                        std::uint32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Whether the ray meets any collider.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction,
                        float maxDistance = kInfinity,
                        std::uint32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Brings every collider to where its transform is now (queries and fixed steps do it).
    static void SyncTransforms();
};

}  // namespace engine
