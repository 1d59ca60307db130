/*
 * Sorts the world's colliders into obstacles and doors, turns them into triangles, solids and
 * marks for the backend's bake, and answers walkability and path queries on the resulting mesh.
 * Door i in doors_ and mark i in the backend are the same door, an order that Build sets up and
 * UpdateDoors relies on. Queries on the mesh first bring the doors up to date, so that a door
 * moved since the last query is seen. While no mesh is built, only the optional area bounds the
 * ground. A fingerprint of the obstacles, taken when a bake succeeds, later tells whether the mesh
 * still fits the scene.
 */
#include "engine/nav/NavigationSystem.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// A door counts as shut while its collider is within this of where it was baked.
constexpr float kDoorShutSlack = 0.15f;

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool IsDoor(const GameObject& go) {
    for (const Transform* t = go.transform(); t; t = t->parent())
        if (t->gameObject->CompareTag("door"))
            return true;
    return false;
}

struct WorldShape {
    ShapeDesc shape;
    glm::vec3 at{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// The centre goes through the full matrix, since an offset collider's centre moves when its object
// turns or scales; UpdateDoors relies on this to notice a hinged leaf swinging.
WorldShape ShapeOf(const Collider& c) {
    WorldShape w;
    w.shape = c.WorldShape(c.transform->lossyScale());
    w.at = glm::vec3(c.transform->localToWorldMatrix() * glm::vec4(c.center(), 1.0f));
    w.rotation = c.transform->rotation();
    return w;
}

enum class Role : std::uint8_t { Ignored, Obstacle, Door };

Role RoleOf(const Collider& c) {
    // These tests come before the door test: a trigger, a disabled collider, one on a rigidbody or
    // one under an agent is ignored even when it is tagged as a door.
    if (c.isTrigger || !c.isActiveAndEnabled() || c.attachedRigidbody())
        return Role::Ignored;
    if (c.gameObject->GetComponentInParent<NavMeshAgent>())
        return Role::Ignored;
    return IsDoor(*c.gameObject) ? Role::Door : Role::Obstacle;
}

// The colliders of one role in the bake.
std::vector<Collider*> BakedColliders(Role role) {
    std::vector<Collider*> out;
    const PhysicsWorld* physics = World::Get().FindService<PhysicsWorld>();
    if (!physics)
        return out;
    for (Collider* c : physics->colliders())
        if (RoleOf(*c) == role)
            out.push_back(c);
    return out;
}

// What the colliders' shapes and places come to, in any order (the physics world's changes).
std::uint64_t Fingerprint(const std::vector<Collider*>& colliders) {
    // Each collider is hashed on its own and the hashes are added, so list order does not matter.
    // With XOR two equal colliders would cancel out; in a sum both count. Unsigned overflow just
    // wraps.
    std::uint64_t sum = 0;
    for (const Collider* c : colliders) {
        const WorldShape w = ShapeOf(*c);
        std::uint64_t h = 1469598103934665603ull;  // FNV-1a
        auto mix = [&h](const void* data, size_t n) {
            const auto* bytes = static_cast<const unsigned char*>(data);
            for (size_t i = 0; i < n; ++i)
                h = (h ^ bytes[i]) * 1099511628211ull;
        };
        // The fields go in one by one, because padding bytes in the whole struct could differ
        // between equal shapes. Raw float bits are hashed, so even a tiny move counts as a change.
        mix(&w.shape.kind, sizeof w.shape.kind);
        mix(&w.shape.halfExtents, sizeof w.shape.halfExtents);
        mix(&w.shape.radius, sizeof w.shape.radius);
        mix(&w.shape.halfHeight, sizeof w.shape.halfHeight);
        mix(&w.shape.axis, sizeof w.shape.axis);
        mix(&w.at, sizeof w.at);
        mix(&w.rotation, sizeof w.rotation);
        sum += h;
    }
    return sum + colliders.size();
}

// Appends a triangle wound so that its normal points away from `inside` (shapes are convex).
void AddTriangle(NavBakeInput& in, int a, int b, int c, const glm::vec3& inside) {
    const glm::vec3& va = in.vertices[static_cast<size_t>(a)];
    const glm::vec3& vb = in.vertices[static_cast<size_t>(b)];
    const glm::vec3& vc = in.vertices[static_cast<size_t>(c)];
    // The cross product shows which side the corner order faces; if that is toward `inside`,
    // swapping two corners turns it round. The bake judges walkable ground by this normal, so a
    // top face wound the wrong way would not count as ground.
    const glm::vec3 n = glm::cross(vb - va, vc - va);
    if (glm::dot(n, (va + vb + vc) / 3.0f - inside) < 0.0f)
        std::swap(b, c);
    in.triangles.insert(in.triangles.end(), {a, b, c});
}

void AddBox(NavBakeInput& in, const WorldShape& w) {
    const int base = static_cast<int>(in.vertices.size());
    const glm::vec3& e = w.shape.halfExtents;
    // The bits of i choose the signs: corner 5 (binary 101) is +x, -y, +z.
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 local((i & 1) ? e.x : -e.x, (i & 2) ? e.y : -e.y, (i & 4) ? e.z : -e.z);
        in.vertices.push_back(w.at + w.rotation * local);
    }
    // Two triangles per face; corner bits: 1 = +x, 2 = +y, 4 = +z.
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                         {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    // Each face lists its corners in order around its edge, so the two triangles cover it without
    // overlap. Their winding may be mixed here because AddTriangle sets it.
    for (const auto& f : kFaces) {
        AddTriangle(in, base + f[0], base + f[1], base + f[2], w.at);
        AddTriangle(in, base + f[0], base + f[2], base + f[3], w.at);
    }
}

// A sphere or capsule as rings of a coarse globe, the upper half lifted by the half height.
void AddRound(NavBakeInput& in, const WorldShape& w) {
    constexpr int kSides = 12;
    constexpr int kHalfRings = 3;  // rings from a pole to the equator, the equator included
    const float r = w.shape.radius;
    const float h = w.shape.kind == ShapeKind::Capsule ? w.shape.halfHeight : 0.0f;
    const int axis = w.shape.kind == ShapeKind::Capsule ? w.shape.axis : 1;
    auto local = [axis](float along, float u, float v) {
        glm::vec3 p(0.0f);
        p[axis] = along;
        p[(axis + 1) % 3] = u;
        p[(axis + 2) % 3] = v;
        return p;
    };
    const int base = static_cast<int>(in.vertices.size());
    in.vertices.push_back(w.at + w.rotation * local(-h - r, 0.0f, 0.0f));  // bottom pole
    int rings = 0;
    for (int half = 0; half < 2; ++half) {
        for (int k = 1; k <= kHalfRings; ++k) {
            // Bottom half: from near the pole up to the equator; top half: back up to the pole.
            const int step = half == 0 ? k : kHalfRings - k + 1;
            // The latitudes are 60, 30 and 0 degrees below, then 0, 30 and 60 above, six rings in
            // all. The equator is there twice: in a capsule the copies lie 2h apart and the band
            // between them is the straight wall; in a sphere they coincide. For r = 0.5 and h = 1
            // the first ring sits at -1.433 along the axis with radius 0.25.
            const float lat = glm::half_pi<float>() * static_cast<float>(kHalfRings - step) /
                              static_cast<float>(kHalfRings);
            if (half == 1 && k == kHalfRings + 1)
                break;
            const float y = (half == 0 ? -1.0f : 1.0f) * r * std::sin(lat) + (half == 0 ? -h : h);
            const float ringR = r * std::cos(lat);
            for (int s = 0; s < kSides; ++s) {
                const float a = glm::two_pi<float>() * static_cast<float>(s) / kSides;
                in.vertices.push_back(
                    w.at + w.rotation * local(y, ringR * std::cos(a), ringR * std::sin(a)));
            }
            ++rings;
        }
    }
    in.vertices.push_back(w.at + w.rotation * local(h + r, 0.0f, 0.0f));  // top pole
    const int top = static_cast<int>(in.vertices.size()) - 1;
    auto ring = [base](int k, int s) { return base + 1 + k * kSides + (s % kSides); };
    for (int s = 0; s < kSides; ++s) {
        AddTriangle(in, base, ring(0, s), ring(0, s + 1), w.at);
        AddTriangle(in, top, ring(rings - 1, s), ring(rings - 1, s + 1), w.at);
        for (int k = 0; k + 1 < rings; ++k) {
            AddTriangle(in, ring(k, s), ring(k, s + 1), ring(k + 1, s + 1), w.at);
            AddTriangle(in, ring(k, s), ring(k + 1, s + 1), ring(k + 1, s), w.at);
        }
    }
}

// The ground a door's leaf takes: its shape's footprint in the leaf's own heading, widened by
// `grow`, from `climb` under it to its top.
NavBakeInput::Mark DoorMark(const WorldShape& w, float grow, float climb) {
    glm::vec3 e = w.shape.kind == ShapeKind::Box ? w.shape.halfExtents : glm::vec3(w.shape.radius);
    if (w.shape.kind == ShapeKind::Capsule)
        e[w.shape.axis] += w.shape.halfHeight;
    glm::vec3 heading = w.rotation * glm::vec3(1, 0, 0);
    // A leaf whose x axis stands upright has no heading on the ground, and a near zero vector
    // cannot be normalized reliably. The z axis is at right angles to x, so it is then level
    // enough to use.
    if (heading.x * heading.x + heading.z * heading.z < 1e-6f)
        heading = w.rotation * glm::vec3(0, 0, 1);
    const glm::vec2 u = glm::normalize(glm::vec2(heading.x, heading.z));
    const glm::vec2 v(-u.y, u.x);
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    float yLo = std::numeric_limits<float>::max(), yHi = std::numeric_limits<float>::lowest();
    // Measures the turned box along u and v. A level leaf with half extents 0.45, 1 and 0.02
    // centred at height 1, with grow 0.4 and climb 0.35, ends up with an outline 1.7 by 0.84 and
    // heights from -0.35 to 2.
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 d = w.rotation * glm::vec3((i & 1) ? e.x : -e.x, (i & 2) ? e.y : -e.y,
                                                   (i & 4) ? e.z : -e.z);
        const glm::vec2 q(glm::dot(glm::vec2(d.x, d.z), u), glm::dot(glm::vec2(d.x, d.z), v));
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
        yLo = std::min(yLo, d.y);
        yHi = std::max(yHi, d.y);
    }
    lo -= grow;
    hi += grow;
    NavBakeInput::Mark m;
    const glm::vec2 c(w.at.x, w.at.z);
    for (const glm::vec2& q : {lo, glm::vec2(hi.x, lo.y), hi, glm::vec2(lo.x, hi.y)}) {
        const glm::vec2 p = c + u * q.x + v * q.y;
        m.outline.emplace_back(p.x, 0.0f, p.y);
    }
    m.yMin = w.at.y + yLo - climb;
    m.yMax = w.at.y + yHi;
    return m;
}

}  // namespace

NavigationSystem::NavigationSystem() : backend_(std::make_unique<NavMeshBackend>()) {
    // A mesh of the scene before is wrong for the next one.
    World::Get().sceneLoaded.AddConfigured([this](Scene&) {
        if (hasMesh() && IsStale()) {
            Log("NAV: the scene changed under the navigation mesh; open ground until the next "
                "Build");
            ClearMesh();
        }
    });
}

NavigationSystem::~NavigationSystem() = default;

void NavigationSystem::SetWalkableArea(const glm::vec3& cornerA, const glm::vec3& cornerB) {
    area_ = Area{{std::min(cornerA.x, cornerB.x), std::min(cornerA.z, cornerB.z)},
                 {std::max(cornerA.x, cornerB.x), std::max(cornerA.z, cornerB.z)}};
}

bool NavigationSystem::Build(const NavBakeSettings& settings) {
    settings_ = settings;
    // The old mesh and its doors go first, so a failed bake leaves open ground.
    ClearMesh();
    if (PhysicsWorld* physics = World::Get().FindService<PhysicsWorld>())
        physics->SyncTransforms();
    const std::vector<Collider*> obstacles = BakedColliders(Role::Obstacle);
    const std::vector<Collider*> doors = BakedColliders(Role::Door);

    NavBakeInput in;
    for (const Collider* c : obstacles) {
        const WorldShape w = ShapeOf(*c);
        if (!Finite(w.at))
            continue;
        const size_t first = in.vertices.size();
        if (w.shape.kind == ShapeKind::Box)
            AddBox(in, w);
        else
            AddRound(in, w);
        NavBakeInput::Solid solid{
            w.shape, {w.at, w.rotation}, glm::vec2(w.at.x, w.at.z), glm::vec2(w.at.x, w.at.z)};
        for (size_t i = first; i < in.vertices.size(); ++i) {
            solid.min = glm::min(solid.min, glm::vec2(in.vertices[i].x, in.vertices[i].z));
            solid.max = glm::max(solid.max, glm::vec2(in.vertices[i].x, in.vertices[i].z));
        }
        in.solids.push_back(solid);
    }
    glm::vec3 lo(std::numeric_limits<float>::max());
    glm::vec3 hi(std::numeric_limits<float>::lowest());
    for (const glm::vec3& v : in.vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    // Leaves a unit below the lowest vertex and an agent's height above the highest: obstacles
    // from -0.2 to 3 give a box from -1.2 to 4.7 at the default height.
    in.min = {lo.x, lo.y - 1.0f, lo.z};
    in.max = {hi.x, hi.y + settings.agentHeight, hi.z};
    // The area can only narrow the box. If it misses the obstacles altogether, max falls below min
    // and Bake refuses the input.
    if (area_) {
        in.min.x = std::max(in.min.x, area_->min.x);
        in.min.z = std::max(in.min.z, area_->min.y);
        in.max.x = std::min(in.max.x, area_->max.x);
        in.max.z = std::min(in.max.z, area_->max.y);
    }
    std::vector<Door> found;
    for (Collider* c : doors) {
        const WorldShape w = ShapeOf(*c);
        if (!Finite(w.at))
            continue;
        // Both lists grow together, so a door's index is also its mark's; skipping a door must
        // skip both. The widening keeps an agent's centre a radius away from a shut leaf, with a
        // cell for rounding, and reaching below the leaf finds the floor across a gap under it.
        in.marks.push_back(DoorMark(w, settings.agentRadius + settings.cellSize,
                                    settings.agentClimb + settings.cellHeight));
        found.push_back({c, w.at, false});
    }

    if (!backend_->Bake(in, settings)) {
        Log("NAV: no walkable ground among {} colliders; the ground stays open", obstacles.size());
        return false;
    }
    // The doors are recorded as open, which is how freshly baked marks stand, and UpdateDoors then
    // shuts the closed ones. It must follow this assignment, since it walks doors_.
    doors_ = std::move(found);
    bakedFingerprint_ = Fingerprint(obstacles);
    UpdateDoors();
    return true;
}

void NavigationSystem::ClearMesh() {
    backend_->Clear();
    doors_.clear();
    bakedFingerprint_ = 0;
}

bool NavigationSystem::hasMesh() const {
    return backend_->built();
}

bool NavigationSystem::IsStale() const {
    return hasMesh() && Fingerprint(BakedColliders(Role::Obstacle)) != bakedFingerprint_;
}

size_t NavigationSystem::shutDoorCount() const {
    UpdateDoors();
    return static_cast<size_t>(
        std::count_if(doors_.begin(), doors_.end(), [](const Door& d) { return d.shut; }));
}

size_t NavigationSystem::polygonCount() const {
    return backend_->polygonCount();
}

// Const because queries call it; doors_ is mutable for this. A null or disabled collider counts as
// open, as does one whose centre has moved more than the slack: a leaf 0.9 wide, hinged at its
// edge, passes 0.15 at about 19 degrees.
void NavigationSystem::UpdateDoors() const {
    for (size_t i = 0; i < doors_.size(); ++i) {
        Door& d = doors_[i];
        const Collider* c = d.collider.get();
        const bool shut = c && c->isActiveAndEnabled() &&
                          glm::distance(ShapeOf(*c).at, d.bakedAt) <= kDoorShutSlack;
        // Only changes reach the backend, so d.shut must agree with the mark's flags at all times.
        if (shut != d.shut) {
            d.shut = shut;
            backend_->SetMarkShut(i, shut);
        }
    }
}

bool NavigationSystem::InArea(const glm::vec3& p) const {
    if (!area_)
        return true;
    return p.x >= area_->min.x && p.x <= area_->max.x && p.z >= area_->min.y && p.z <= area_->max.y;
}

glm::vec3 NavigationSystem::ClampToArea(const glm::vec3& p) const {
    if (!area_)
        return p;
    return {std::clamp(p.x, area_->min.x, area_->max.x), p.y,
            std::clamp(p.z, area_->min.y, area_->max.y)};
}

bool NavigationSystem::IsWalkable(const glm::vec3& p) const {
    if (!InArea(p))
        return false;
    if (!hasMesh())
        return true;
    UpdateDoors();
    const float r = settings_.agentRadius;
    glm::vec3 on;
    return backend_->Nearest(p, {r, settings_.agentHeight * 0.5f, r}, on);
}

glm::vec3 NavigationSystem::ClosestWalkable(const glm::vec3& p) const {
    const glm::vec3 clamped = ClampToArea(p);
    if (!hasMesh())
        return clamped;
    UpdateDoors();
    // A small box is cheap to search, so it widens only on a miss. By default the half width runs
    // 0.4, 1.6, 6.4 and so on up to 6553.6 on the eighth try; after that the clamped point is
    // returned although no ground was found.
    glm::vec3 ext(settings_.agentRadius + settings_.cellSize, settings_.agentHeight,
                  settings_.agentRadius + settings_.cellSize);
    glm::vec3 on;
    for (int k = 0; k < 8; ++k, ext *= 4.0f)
        if (backend_->Nearest(clamped, ext, on))
            return on;
    return clamped;
}

bool NavigationSystem::CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path,
                                     NavDoors doors) const {
    path.ClearCorners();
    // The start is judged with the doors as they stand, even for NavDoors::Open.
    if (!Finite(from) || !Finite(to) || !IsWalkable(from))
        return false;
    if (!hasMesh()) {
        // Open ground: the straight line on the start's level.
        glm::vec3 end(to.x, from.y, to.z);
        path.status = NavMeshPathStatus::Complete;
        if (!InArea(end)) {
            end = ClampToArea(end);
            path.status = NavMeshPathStatus::Partial;
        }
        path.corners = {from, end};
        return true;
    }
    const glm::vec3 target = ClampToArea(to);
    const float r = settings_.agentRadius;
    // This comes after IsWalkable, whose UpdateDoors would otherwise shut the marks again. Flag
    // and mark change together so that the next UpdateDoors notices a difference.
    if (doors == NavDoors::Open)
        // The next query's UpdateDoors marks them as they stand again.
        for (size_t i = 0; i < doors_.size(); ++i)
            if (doors_[i].shut) {
                doors_[i].shut = false;
                backend_->SetMarkShut(i, false);
            }
    // The ground ends a radius short of walls, so a target right at a wall must still count as
    // reached; two more cells cover rounding. By default that is 0.3 + 0.2 = 0.5.
    path.status = backend_->FindPath(from, target, {r, settings_.agentHeight * 0.5f, r},
                                     r + 2.0f * settings_.cellSize, path.corners);
    if (path.status == NavMeshPathStatus::Invalid) {
        path.corners.clear();
        return false;
    }
    // A target outside the area was moved to its edge, so even a path that gets there has not
    // reached the point asked for.
    if (target != to)
        path.status = NavMeshPathStatus::Partial;
    // The path starts where the agent stands, not at the mesh point under it.
    path.corners.front() = from;
    return true;
}

// Keeps a plain pointer, so an agent must be unregistered before it is destroyed. A second call
// for the same agent does nothing, which keeps Animate from stepping it twice.
void NavigationSystem::Register(NavMeshAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end())
        agents_.push_back(&agent);
}

void NavigationSystem::Unregister(NavMeshAgent& agent) {
    std::erase(agents_, &agent);
}

void NavigationSystem::Animate(float dt) {
    if (dt <= 0.0f)
        return;
    // Stepping only moves transforms (no game code runs), so the list cannot change meanwhile.
    for (NavMeshAgent* agent : agents_)
        agent->Step(dt);
}

}  // namespace engine
