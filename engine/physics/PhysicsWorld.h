// PhysicsWorld: the world's colliders, kept in step with their transforms, answering ray queries
// and reporting trigger overlaps. The first collider to be enabled makes it (a world service).
//
// Sync. A collider's body is placed when it joins and moved whenever its transform's matrix is no
// longer the one it was placed with. Every fixed step and every query check all colliders for
// that first, so what a query sees is where things are at the moment it is asked.
//
// Triggers. After each fixed step's FixedUpdate the world finds every pair of colliders that
// overlap where at least one is a trigger and at least one has a rigidbody on its object or a
// parent (two colliders of the same rigidbody never pair). For each pair:
//   OnTriggerEnter(other)  on the first step they overlap,
//   OnTriggerStay(other)   on every later step they still overlap,
//   OnTriggerExit(other)   on the first step they no longer do,
// sent to every active and enabled behaviour on each collider's object (and on its rigidbody's
// object, when that is a parent), `other` being the collider of the other side. Within a step the
// exits come first, then enters and stays, pair by pair in the order their colliders joined; in
// each pair the trigger's side hears first (between two triggers, the one that joined first).
//
// A collider that leaves (disabled, or its object switched off) while in a pair drops the pair at
// once: the exit for it is sent on the next fixed step, if both colliders still exist then (a
// destroyed collider takes its pairs away silently). So switching a trigger off and on again
// with the player inside gives an exit and then a fresh enter, never a stale stay. Callbacks run
// only after all overlaps of the step are known, so they may switch off, destroy or create
// colliders freely; a pair whose collider left during the callbacks gets no further events.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/physics/CollisionBackend.h"
#include "engine/physics/Physics.h"

namespace engine {

class Collider;

class PhysicsWorld final : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // What QueryTriggerInteraction::UseGlobal means: whether queries hit trigger colliders.
    bool queriesHitTriggers = true;

    // Syncs transforms, then sends the trigger events of this step.
    void FixedStep() override;

    // Physics::Raycast on this world; `hit` may be null.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit* hit,
                 float maxDistance, std::uint32_t layerMask, QueryTriggerInteraction triggers);
    // Moves every collider whose transform changed since it was last placed.
    void SyncTransforms();

    // Colliders in the world now.
    size_t colliderCount() const { return count_; }
    // Those colliders, in no particular order.
    std::vector<Collider*> colliders() const;
    // Pairs in contact as of the last fixed step (less those that left since).
    size_t contactCount() const;

private:
    friend class Collider;
    std::uint64_t syncedChanges_ = ~0ull;  // Transform::changeCount() at the last sync
    enum class TriggerEvent : std::uint8_t { Enter, Stay, Exit };

    struct Entry {
        Collider* collider = nullptr;  // null while the slot is free
        const Transform* transform = nullptr;
        glm::mat4 pose{1.0f};   // the transform's matrix when the body was last placed
        glm::vec3 scale{1.0f};  // its lossy scale then, which sized the shape
        std::uint64_t id = 0;   // new each time a collider joins
    };
    struct Pair {
        std::uint64_t idA = 0;  // idA < idB: the order the colliders joined
        std::uint64_t idB = 0;
        int slotA = -1;
        int slotB = -1;
        bool entered = false;  // OnTriggerEnter was sent
        bool dead = false;     // a collider left; swept at the next step
    };
    struct Parting {
        Ref<Collider> a;
        Ref<Collider> b;
    };
    class RayFilter;
    class TriggerFilter;

    void Add(Collider& c);
    void Remove(Collider& c);
    void Reshape(Collider& c);
    void Place(int slot, const glm::mat4& pose);
    void FindPairs();
    void MergePairs(std::vector<Parting>& exits);
    void DeliverPair(Collider& a, Collider& b, TriggerEvent event);
    void Deliver(Collider& self, Collider& other, TriggerEvent event);

    CollisionBackend backend_;
    std::vector<Entry> entries_;  // by slot
    std::vector<int> freeSlots_;
    size_t count_ = 0;
    std::uint64_t nextId_ = 0;

    std::vector<Pair> pairs_;        // sorted by (idA, idB)
    std::vector<Parting> partings_;  // exits owed for colliders that left since the last step
    std::vector<Pair> found_;        // scratch of FindPairs
    std::vector<Pair> merged_;       // scratch of MergePairs
    std::vector<int> overlaps_;      // scratch of FindPairs
};

}  // namespace engine
