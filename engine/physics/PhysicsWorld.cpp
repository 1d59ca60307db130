/*
 * Keeps the backend's bodies matched to their colliders' transforms, answers rays against them,
 * and turns overlaps into enter, stay and exit calls. A collider's slot indexes entries_ and is
 * also its body's key in the backend; slots are reused, so pairs are matched by join id instead. A
 * fixed step syncs, finds the overlapping pairs, merges them with the previous step's, and then
 * runs callbacks. Removing a collider marks its pairs dead and queues the exits it owes, which the
 * next step picks up.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

bool SameIds(std::uint64_t a0, std::uint64_t b0, std::uint64_t a1, std::uint64_t b1) {
    return a0 == a1 && b0 == b1;
}

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The range test comes first because shifting a 32-bit mask by a negative count or by 32 and more
// is undefined. Layer 2 against the default ray mask finds its bit clear and is refused.
bool InMask(int layer, std::uint32_t mask) {
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
}

void CollectBehaviours(const GameObject& go, std::vector<Behaviour*>& out) {
    for (const auto& c : go.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()))
            out.push_back(b);
}

}  // namespace

// Rays see colliders on the mask's layers, and triggers only when asked to.
class PhysicsWorld::RayFilter final : public CollisionBackend::Filter {
public:
    RayFilter(const std::vector<Entry>& entries, std::uint32_t mask, bool triggers)
        : entries_(entries), mask_(mask), triggers_(triggers) {}

    // Layer and trigger flag are read from the live collider, so changing them needs no update to
    // the backend.
    bool Accept(int slot) const override {
        const Collider* c = entries_[static_cast<size_t>(slot)].collider;
        return InMask(c->gameObject->layer, mask_) && (triggers_ || !c->isTrigger);
    }

private:
    const std::vector<Entry>& entries_;
    std::uint32_t mask_;
    bool triggers_;
};

// A trigger pairs with any collider when one of the two has a rigidbody, unless it is the same.
class PhysicsWorld::TriggerFilter final : public CollisionBackend::Filter {
public:
    TriggerFilter(const std::vector<Entry>& entries, const Rigidbody* body)
        : entries_(entries), body_(body) {}

    // Two colliders without a rigidbody are refused, and so are two that share one. The second
    // rule also keeps a collider from pairing with itself, since both sides then give the same
    // pointer.
    bool Accept(int slot) const override {
        const Rigidbody* other = entries_[static_cast<size_t>(slot)].collider->attachedRigidbody();
        return (body_ || other) && body_ != other;
    }

private:
    const std::vector<Entry>& entries_;
    const Rigidbody* body_;
};

PhysicsWorld::PhysicsWorld() = default;

// Resetting slot_ makes a later OnDisable or destructor of the collider return early instead of
// calling Remove.
PhysicsWorld::~PhysicsWorld() {
    // Colliders leave before the world's services go; any still here are only forgotten.
    for (Entry& e : entries_)
        if (e.collider)
            e.collider->slot_ = -1;
}

// --------------------------------------------------------------------------------------------
// Colliders joining, moving and leaving
// --------------------------------------------------------------------------------------------

void PhysicsWorld::Add(Collider& c) {
    assert(c.slot_ < 0 && "collider already in the physics world");
    int slot;
    // Freed slots are taken last in, first out, before entries_ grows, so slot numbers stay small
    // and dense.
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<int>(entries_.size());
        entries_.emplace_back();
    }
    Entry& e = entries_[static_cast<size_t>(slot)];
    e.collider = &c;
    e.transform = c.transform;
    // Ids start at 1 and are not reused. A collider that leaves slot 0 as id 3 and comes back to
    // slot 0 as id 8 is therefore a new partner, and its next overlap is an enter.
    e.id = ++nextId_;
    e.pose = c.transform->localToWorldMatrix();
    e.scale = c.transform->lossyScale();
    // The center goes through the full matrix, so the offset is scaled and rotated along with the
    // object.
    const glm::vec3 at(e.pose * glm::vec4(c.center(), 1.0f));
    backend_.Insert(slot, c.WorldShape(e.scale), {at, c.transform->rotation()});
    c.slot_ = slot;
    ++count_;
}

void PhysicsWorld::Remove(Collider& c) {
    const int slot = c.slot_;
    assert(slot >= 0 && static_cast<size_t>(slot) < entries_.size());
    Entry& e = entries_[static_cast<size_t>(slot)];
    assert(e.collider == &c);
    // This must run before the entry is cleared, because the owed exits look up both colliders
    // through their slots. A pair that never sent its enter owes no exit. Dead pairs stay in the
    // list until MergePairs drops them, so removal during the callback loop does not shift its
    // indices.
    for (Pair& p : pairs_) {
        if (p.dead || (p.idA != e.id && p.idB != e.id))
            continue;
        p.dead = true;
        if (p.entered)
            partings_.push_back({entries_[static_cast<size_t>(p.slotA)].collider,
                                 entries_[static_cast<size_t>(p.slotB)].collider});
    }
    backend_.Erase(slot);
    e = Entry{};
    freeSlots_.push_back(slot);
    c.slot_ = -1;
    --count_;
}

void PhysicsWorld::Reshape(Collider& c) {
    assert(c.slot_ >= 0);
    Entry& e = entries_[static_cast<size_t>(c.slot_)];
    // Storing the scale first lets Place see it unchanged and skip a second SetShape. Place is
    // still needed, as the edit may have moved the center.
    e.scale = c.transform->lossyScale();
    backend_.SetShape(c.slot_, c.WorldShape(e.scale));
    Place(c.slot_, c.transform->localToWorldMatrix());
}

void PhysicsWorld::Place(int slot, const glm::mat4& pose) {
    Entry& e = entries_[static_cast<size_t>(slot)];
    const Collider& c = *e.collider;
    e.pose = pose;
    const glm::vec3 scale = c.transform->lossyScale();
    // Resizing is done only when the scale differs; a plain move or turn just updates the pose.
    if (scale != e.scale) {
        e.scale = scale;
        backend_.SetShape(slot, c.WorldShape(scale));
    }
    const glm::vec3 at(pose * glm::vec4(c.center(), 1.0f));
    backend_.SetPose(slot, {at, c.transform->rotation()});
}

void PhysicsWorld::SyncTransforms() {
    // The count covers all transforms, so one change anywhere leads to the full scan below.
    // syncedChanges_ starts at the largest value, which makes the first call scan too.
    if (Transform::changeCount() == syncedChanges_)
        return;  // nothing moved since the last sync
    // The bitwise compare is the cheap test; a matrix equal in value but not in bits (-0 for 0)
    // only costs a needless move.
    const size_t n = entries_.size();
    for (size_t s = 0; s < n; ++s) {
        Entry& e = entries_[s];
        if (!e.collider)
            continue;
        const glm::mat4& m = e.transform->localToWorldMatrix();
        if (std::memcmp(&m, &e.pose, sizeof m) != 0)
            Place(static_cast<int>(s), m);
    }
    syncedChanges_ = Transform::changeCount();
}

// --------------------------------------------------------------------------------------------
// Queries
// --------------------------------------------------------------------------------------------

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit* hit,
                           float maxDistance, std::uint32_t layerMask,
                           QueryTriggerInteraction triggers) {
    if (count_ == 0)
        return false;
    const float len2 = glm::dot(direction, direction);
    // The negated comparisons also reject NaN, which fails any ordering test. The squared limit
    // 1e-12 means directions of length 1e-6 or shorter count as zero.
    if (!(len2 > 1e-12f) || !(maxDistance > 0.0f) || !Finite(origin) || !Finite(direction))
        return false;
    const glm::vec3 dir = direction / std::sqrt(len2);
    // An infinite maxDistance becomes kLongestRay here, which keeps the segment's end point
    // finite.
    const float reach = std::min(maxDistance, Physics::kLongestRay);
    SyncTransforms();
    const bool hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                             (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
    const RayFilter filter(entries_, layerMask, hitTriggers);
    CollisionBackend::RayHit h;
    if (!backend_.RayNearest(origin, origin + dir * reach, filter, h))
        return false;
    if (hit) {
        hit->collider = entries_[static_cast<size_t>(h.slot)].collider;
        hit->point = h.point;
        hit->normal = h.normal;
        // The direction was normalized, so the fraction scales straight to world units: 0.2 of a
        // reach of 50 is a distance of 10.
        hit->distance = h.fraction * reach;
    }
    return true;
}

// --------------------------------------------------------------------------------------------
// Trigger events
// --------------------------------------------------------------------------------------------

std::vector<Collider*> PhysicsWorld::colliders() const {
    std::vector<Collider*> out;
    out.reserve(count_);
    for (const Entry& e : entries_)
        if (e.collider)
            out.push_back(e.collider);
    return out;
}

// Pairs that died since the last step are still stored, hence the count instead of size().
size_t PhysicsWorld::contactCount() const {
    return static_cast<size_t>(
        std::count_if(pairs_.begin(), pairs_.end(), [](const Pair& p) { return !p.dead; }));
}

void PhysicsWorld::FixedStep() {
    // Colliders may all be gone while exits are still owed or dead pairs wait to be swept, so an
    // empty world alone is not enough to stop.
    if (count_ == 0 && pairs_.empty() && partings_.empty())
        return;
    SyncTransforms();
    FindPairs();
    std::vector<Parting> exits;
    // Swapping empties partings_, so exits queued by callbacks in this step collect there for the
    // next one.
    exits.swap(partings_);
    MergePairs(exits);

    // Callbacks from here on: they may add or remove colliders (which only marks pairs dead and
    // owes their exits to the next step), so walk by index and read entries afresh.
    for (const Parting& p : exits) {
        // A Ref gives null once its collider is destroyed, and the exit is then dropped for both
        // sides.
        Collider* a = p.a.get();
        Collider* b = p.b.get();
        if (a && b)
            DeliverPair(*a, *b, TriggerEvent::Exit);
    }
    const size_t n = pairs_.size();
    for (size_t i = 0; i < n; ++i) {
        // A dead pair's slots may already be empty or hold another collider, so they must not be
        // looked up.
        if (pairs_[i].dead)
            continue;
        Collider* a = entries_[static_cast<size_t>(pairs_[i].slotA)].collider;
        Collider* b = entries_[static_cast<size_t>(pairs_[i].slotB)].collider;
        const TriggerEvent event = pairs_[i].entered ? TriggerEvent::Stay : TriggerEvent::Enter;
        // Set before delivery: if the enter callback removes one of the colliders, Remove sees the
        // flag and queues the matching exit.
        pairs_[i].entered = true;
        DeliverPair(*a, *b, event);
    }
}

// Only triggers ask for overlaps; a solid collider enters a pair through the trigger that finds
// it.
void PhysicsWorld::FindPairs() {
    found_.clear();
    for (size_t s = 0; s < entries_.size(); ++s) {
        const Entry& e = entries_[s];
        if (!e.collider || !e.collider->isTrigger)
            continue;
        overlaps_.clear();
        const TriggerFilter filter(entries_, e.collider->attachedRigidbody());
        backend_.Overlaps(static_cast<int>(s), filter, overlaps_);
        for (int o : overlaps_) {
            const Entry& other = entries_[static_cast<size_t>(o)];
            Pair p;
            p.idA = e.id;
            p.slotA = static_cast<int>(s);
            p.idB = other.id;
            p.slotB = o;
            // Ordering the ids gives a pair one form whichever side found it. Triggers 3 and 7
            // both produce (3, 7), which the sort makes adjacent and unique reduces to one.
            if (p.idA > p.idB) {
                std::swap(p.idA, p.idB);
                std::swap(p.slotA, p.slotB);
            }
            found_.push_back(p);
        }
    }
    // Two triggers find each other twice.
    const auto byIds = [](const Pair& x, const Pair& y) {
        return x.idA != y.idA ? x.idA < y.idA : x.idB < y.idB;
    };
    std::sort(found_.begin(), found_.end(), byIds);
    found_.erase(std::unique(found_.begin(), found_.end(),
                             [](const Pair& x, const Pair& y) {
                                 return SameIds(x.idA, x.idB, y.idA, y.idB);
                             }),
                 found_.end());
}

// With old pairs (1,2), (1,4) and found pairs (1,4), (2,3), the walk queues an exit for (1,2),
// keeps the entered flag of (1,4) so it gets a stay, and adds (2,3) as a new enter.
void PhysicsWorld::MergePairs(std::vector<Parting>& exits) {
    // Both lists are sorted by ids: walk them side by side.
    merged_.clear();
    size_t i = 0;
    size_t j = 0;
    const auto before = [](const Pair& x, const Pair& y) {
        return x.idA != y.idA ? x.idA < y.idA : x.idB < y.idB;
    };
    while (i < pairs_.size() || j < found_.size()) {
        // Exits for dead pairs were already queued by Remove, so adding them here would send them
        // twice.
        if (i < pairs_.size() && pairs_[i].dead) {
            ++i;
            continue;
        }
        if (j == found_.size() || (i < pairs_.size() && before(pairs_[i], found_[j]))) {
            // A live pair's colliders have not left, so its slots still lead to the right ones.
            const Pair& gone = pairs_[i++];
            if (gone.entered)
                exits.push_back({entries_[static_cast<size_t>(gone.slotA)].collider,
                                 entries_[static_cast<size_t>(gone.slotB)].collider});
            continue;
        }
        Pair p = found_[j++];
        if (i < pairs_.size() && SameIds(pairs_[i].idA, pairs_[i].idB, p.idA, p.idB))
            p.entered = pairs_[i++].entered;
        merged_.push_back(p);
    }
    // merged_ was built in id order, so pairs_ stays sorted as the next merge requires. The old
    // list becomes scratch space and keeps its memory.
    pairs_.swap(merged_);
}

// Picks b first only when b alone is a trigger; if neither is one any more, a goes first.
void PhysicsWorld::DeliverPair(Collider& a, Collider& b, TriggerEvent event) {
    // The trigger's side hears first; between two triggers, the one that joined first.
    Collider& first = a.isTrigger || !b.isTrigger ? a : b;
    Collider& second = &first == &a ? b : a;
    Deliver(first, second, event);
    Deliver(second, first, event);
}

void PhysicsWorld::Deliver(Collider& self, Collider& other, TriggerEvent event) {
    // Snapshot first: a callback may add components to these objects.
    std::vector<Behaviour*> receivers;
    CollectBehaviours(*self.gameObject, receivers);
    // The body's object is added only when it differs from the collider's own, otherwise its
    // behaviours would be called twice.
    if (const Rigidbody* body = self.attachedRigidbody();
        body && body->gameObject != self.gameObject)
        CollectBehaviours(*body->gameObject, receivers);
    for (Behaviour* b : receivers) {
        // Tested right before the call, because an earlier receiver may have switched this one
        // off.
        if (!b->isActiveAndEnabled())
            continue;
        switch (event) {
            case TriggerEvent::Enter:
                b->OnTriggerEnter(other);
                break;
            case TriggerEvent::Stay:
                b->OnTriggerStay(other);
                break;
            case TriggerEvent::Exit:
                b->OnTriggerExit(other);
                break;
        }
    }
}

}  // namespace engine
