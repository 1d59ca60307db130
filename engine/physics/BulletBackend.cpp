// The collision backend on Bullet: a btCollisionWorld with a dynamic AABB tree and no dynamics.
//
// Nothing here keeps broadphase pairs: queries walk the tree directly (the broadphase's ray walk
// for rays, contactTest for overlaps), so the broadphase gets a null pair cache and defers its
// pair search, which it would otherwise run on every insert and move.
#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

#include "engine/physics/CollisionBackend.h"

// Bullet's headers are full of C-style casts; they are not ours to change.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
#include <btBulletCollisionCommon.h>
#pragma GCC diagnostic pop

namespace engine {

namespace {

// Degenerate shapes (a collider scaled to zero) upset the narrow phase; keep them just visible.
constexpr float kSmallest = 1e-4f;

struct Body {
    btCollisionObject object;
    std::unique_ptr<btConvexShape> shape;
    ShapeDesc desc;
};

btVector3 ToBt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}

glm::vec3 ToGlm(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}

btTransform ToBt(const BodyPose& pose) {
    const glm::quat& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBt(pose.position));
}

ShapeDesc Sane(ShapeDesc d) {
    d.halfExtents = glm::max(glm::abs(d.halfExtents), glm::vec3(kSmallest));
    d.radius = std::max(std::abs(d.radius), kSmallest);
    d.halfHeight = std::max(d.halfHeight, 0.0f);
    if (d.axis < 0 || d.axis > 2)
        d.axis = 1;
    return d;
}

std::unique_ptr<btConvexShape> MakeShape(const ShapeDesc& d) {
    switch (d.kind) {
        case ShapeKind::Box:
            return std::make_unique<btBoxShape>(ToBt(d.halfExtents));
        case ShapeKind::Sphere:
            return std::make_unique<btSphereShape>(d.radius);
        case ShapeKind::Capsule:
            if (d.axis == 0)
                return std::make_unique<btCapsuleShapeX>(d.radius, 2.0f * d.halfHeight);
            if (d.axis == 2)
                return std::make_unique<btCapsuleShapeZ>(d.radius, 2.0f * d.halfHeight);
            return std::make_unique<btCapsuleShape>(d.radius, 2.0f * d.halfHeight);
    }
    return std::make_unique<btSphereShape>(d.radius);
}

int SlotOf(const btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserIndex();
}

// Where a ray (local origin o, unit direction d, length len) first enters a primitive centred on
// the origin: distance and outward normal, both local. A ray starting inside never hits: a look
// ray from a camera standing in a room's trigger volume must pass through it.
struct RayEntry {
    float t = 0.0f;
    glm::vec3 normal{0.0f};
};

bool EnterSphere(const glm::vec3& o, const glm::vec3& d, float r, float len, RayEntry& out) {
    const float b = glm::dot(o, d);
    const float c = glm::dot(o, o) - r * r;
    if (c < 0.0f || b > 0.0f)
        return false;  // inside, or heading away
    const float disc = b * b - c;
    if (disc < 0.0f)
        return false;
    const float t = -b - std::sqrt(disc);
    if (t > len)
        return false;
    out.t = std::max(t, 0.0f);
    out.normal = (o + d * out.t) / r;
    return true;
}

bool EnterBox(const glm::vec3& o, const glm::vec3& d, const glm::vec3& he, float len,
              RayEntry& out) {
    float near = -std::numeric_limits<float>::infinity();
    float far = std::numeric_limits<float>::infinity();
    int axis = -1;
    for (int a = 0; a < 3; ++a) {
        if (std::abs(d[a]) < 1e-12f) {
            if (std::abs(o[a]) > he[a])
                return false;
            continue;
        }
        float t0 = (-he[a] - o[a]) / d[a];
        float t1 = (he[a] - o[a]) / d[a];
        if (t0 > t1)
            std::swap(t0, t1);
        if (t0 > near) {
            near = t0;
            axis = a;
        }
        far = std::min(far, t1);
        if (near > far)
            return false;
    }
    if (axis < 0 || near < 0.0f || near > len)
        return false;  // inside (or the box is behind) or out of reach
    out.t = near;
    out.normal = glm::vec3(0.0f);
    out.normal[axis] = d[axis] > 0.0f ? -1.0f : 1.0f;
    return true;
}

// A capsule is its side (a cylinder between the caps' centres) and two end spheres; the ray
// enters it where it first enters one of them.
bool EnterCapsule(const glm::vec3& o, const glm::vec3& d, float r, float h, int axis, float len,
                  RayEntry& out) {
    glm::vec3 centre(0.0f);
    centre[axis] = std::clamp(o[axis], -h, h);
    if (glm::dot(o - centre, o - centre) < r * r)
        return false;
    bool hit = false;
    out.t = std::numeric_limits<float>::infinity();
    glm::vec3 op = o;
    glm::vec3 dp = d;
    op[axis] = 0.0f;
    dp[axis] = 0.0f;
    const float a = glm::dot(dp, dp);
    if (a > 1e-12f) {
        const float b = glm::dot(op, dp);
        const float c = glm::dot(op, op) - r * r;
        const float disc = b * b - a * c;
        if (disc >= 0.0f) {
            const float t = (-b - std::sqrt(disc)) / a;
            if (t >= 0.0f && t <= len && std::abs(o[axis] + d[axis] * t) <= h) {
                out.t = t;
                out.normal = (op + dp * t) / r;
                hit = true;
            }
        }
    }
    for (const float end : {-h, h}) {
        glm::vec3 c(0.0f);
        c[axis] = end;
        RayEntry cap;
        if (EnterSphere(o - c, d, r, len, cap) && cap.t < out.t) {
            out = cap;
            hit = true;
        }
    }
    return hit;
}

bool Enter(const ShapeDesc& s, const glm::vec3& o, const glm::vec3& d, float len, RayEntry& out) {
    switch (s.kind) {
        case ShapeKind::Box:
            return EnterBox(o, d, s.halfExtents, len, out);
        case ShapeKind::Sphere:
            return EnterSphere(o, d, s.radius, len, out);
        case ShapeKind::Capsule:
            return EnterCapsule(o, d, s.radius, s.halfHeight, s.axis, len, out);
    }
    return false;
}

// Walks the AABB tree along the ray and keeps the nearest accepted body it enters. The ray test
// on each body is exact for our three primitives; Bullet's own (a convex cast) stops within about
// a centimetre and counts rays grazing an edge as hits.
class NearestRay final : public btBroadphaseRayCallback {
public:
    NearestRay(const btVector3& from, const btVector3& to, const CollisionBackend::Filter& filter)
        : from_(from), filter_(filter) {
        btVector3 dir = to - from;
        length_ = static_cast<float>(dir.length());
        dir /= length_;
        dir_ = dir;
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0 ? 1 : 0;
        }
        m_lambda_max = length_;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        const int slot = SlotOf(proxy);
        if (!filter_.Accept(slot))
            return true;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* body = static_cast<const Body*>(object->getUserPointer());
        const btTransform& pose = object->getWorldTransform();
        const glm::vec3 o = ToGlm(pose.invXform(from_));
        const glm::vec3 d = ToGlm(pose.getBasis().transpose() * dir_);
        RayEntry entry;
        if (Enter(body->desc, o, d, std::min(length_, best_), entry) && entry.t < best_) {
            best_ = entry.t;
            slot_ = slot;
            normal_ = ToGlm(pose.getBasis() * ToBt(entry.normal));
        }
        return true;
    }

    bool Result(CollisionBackend::RayHit& hit) const {
        if (slot_ < 0)
            return false;
        hit.slot = slot_;
        hit.fraction = best_ / length_;
        hit.point = ToGlm(from_ + dir_ * best_);
        hit.normal = glm::normalize(normal_);
        return true;
    }

private:
    btVector3 from_;
    btVector3 dir_;
    float length_ = 0.0f;
    const CollisionBackend::Filter& filter_;
    float best_ = std::numeric_limits<float>::infinity();
    int slot_ = -1;
    glm::vec3 normal_{0.0f};
};

// Collects the accepted bodies that truly overlap one body (contact distance below zero; the
// narrow phase also reports near misses within its margins).
class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const btCollisionObject* self, const CollisionBackend::Filter& filter,
                     std::vector<int>& out)
        : self_(self), filter_(filter), out_(out), first_(out.size()) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter_.Accept(SlotOf(proxy));
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (point.getDistance() >= 0)
            return 0;
        const btCollisionObject* other =
            a->getCollisionObject() == self_ ? b->getCollisionObject() : a->getCollisionObject();
        const int slot = other->getUserIndex();
        if (std::find(out_.begin() + static_cast<std::ptrdiff_t>(first_), out_.end(), slot) ==
            out_.end())
            out_.push_back(slot);
        return 0;
    }

private:
    const btCollisionObject* self_;
    const CollisionBackend::Filter& filter_;
    std::vector<int>& out_;
    size_t first_;
};

}  // namespace

struct CollisionBackend::Impl {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btNullPairCache pairs;
    btDbvtBroadphase broadphase{&pairs};
    btCollisionWorld world{&dispatcher, &broadphase, &config};
    std::vector<std::unique_ptr<Body>> bodies;

    Impl() { broadphase.m_deferedcollide = true; }
    ~Impl() {
        for (auto& b : bodies)
            if (b)
                world.removeCollisionObject(&b->object);
    }

    Body& At(int slot) {
        assert(slot >= 0 && static_cast<size_t>(slot) < bodies.size() && bodies[slot]);
        return *bodies[static_cast<size_t>(slot)];
    }

    void RefreshAabb(Body& b) {
        btVector3 lo, hi;
        b.shape->getAabb(b.object.getWorldTransform(), lo, hi);
        broadphase.setAabb(b.object.getBroadphaseHandle(), lo, hi, &dispatcher);
    }
};

CollisionBackend::CollisionBackend() : impl_(std::make_unique<Impl>()) {}

CollisionBackend::~CollisionBackend() = default;

void CollisionBackend::Insert(int slot, const ShapeDesc& shape, const BodyPose& pose) {
    assert(slot >= 0);
    auto& bodies = impl_->bodies;
    if (static_cast<size_t>(slot) >= bodies.size())
        bodies.resize(static_cast<size_t>(slot) + 1);
    assert(!bodies[static_cast<size_t>(slot)] && "slot in use");
    auto body = std::make_unique<Body>();
    body->desc = Sane(shape);
    body->shape = MakeShape(body->desc);
    body->object.setCollisionShape(body->shape.get());
    body->object.setWorldTransform(ToBt(pose));
    body->object.setUserIndex(slot);
    body->object.setUserPointer(body.get());
    impl_->world.addCollisionObject(&body->object);
    bodies[static_cast<size_t>(slot)] = std::move(body);
}

void CollisionBackend::Erase(int slot) {
    Body& b = impl_->At(slot);
    impl_->world.removeCollisionObject(&b.object);
    impl_->bodies[static_cast<size_t>(slot)].reset();
}

void CollisionBackend::SetPose(int slot, const BodyPose& pose) {
    Body& b = impl_->At(slot);
    b.object.setWorldTransform(ToBt(pose));
    impl_->RefreshAabb(b);
}

void CollisionBackend::SetShape(int slot, const ShapeDesc& shape) {
    Body& b = impl_->At(slot);
    b.desc = Sane(shape);
    std::unique_ptr<btConvexShape> old = std::move(b.shape);
    b.shape = MakeShape(b.desc);
    b.object.setCollisionShape(b.shape.get());
    impl_->RefreshAabb(b);
}

bool CollisionBackend::RayNearest(const glm::vec3& from, const glm::vec3& to, const Filter& filter,
                                  RayHit& hit) const {
    if (glm::dot(to - from, to - from) <= 0.0f)
        return false;
    NearestRay ray(ToBt(from), ToBt(to), filter);
    impl_->broadphase.rayTest(ToBt(from), ToBt(to), ray);
    return ray.Result(hit);
}

void CollisionBackend::Overlaps(int slot, const Filter& filter, std::vector<int>& out) {
    Body& b = impl_->At(slot);
    OverlapCollector collector(&b.object, filter, out);
    impl_->world.contactTest(&b.object, collector);
}

}  // namespace engine
