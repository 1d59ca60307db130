// Physics benchmarks: ray queries and building colliders, ours against raw Bullet on the same
// shapes.
//
// The scene: 3 000 boxes of varied size and heading on a 60 x 50 grid, 4 units apart, and 1 024
// rays 30 units long from random points among them at about head height, mostly level; roughly
// three in four hit something.
// - Rays: Physics::Raycast (default mask and trigger choice, so with its check for moved
//   transforms) against btCollisionWorld::rayTest with a ClosestRayResultCallback.
// - Build: adding a BoxCollider to each of 3 000 existing objects, the way scenes are built
//   (inside a construction block, woken at its end), then the first sync; against creating the
//   same box shapes and collision objects and adding them to a fresh btCollisionWorld.
// Both sides set Bullet up the same way (a null pair cache, pair search deferred), so a ratio is
// the engine's own cost. Before measuring, every ray is cast both ways and the answers compared.
//
// Our ray test on each shape is exact analytic code, which costs much less than Bullet's convex
// cast, so the rays ratio is ours (tree walk, exact shape tests, the check for moved transforms)
// over Bullet's (the same tree walk, convex casts).
//
// `physics_bench --ir CASE K` runs exactly K iterations of one case in Measured, outside Google
// Benchmark, so physics_compare.sh can count their instructions under callgrind
// (--toggle-collect=*Measured*). A rays iteration casts all 1 024 rays; a build iteration builds
// all 3 000 colliders (the objects are made, and freed, outside Measured).
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string_view>
#include <vector>

#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
#include <btBulletCollisionCommon.h>
#pragma GCC diagnostic pop

using namespace engine;

namespace {

constexpr int kBoxes = 3000;
constexpr int kRays = 1024;
constexpr float kRayLength = 30.0f;

struct BoxDef {
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 size;
};

struct RayDef {
    glm::vec3 origin;
    glm::vec3 direction;  // unit length
};

const std::vector<BoxDef>& Boxes() {
    static const std::vector<BoxDef> boxes = [] {
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        std::vector<BoxDef> out;
        for (int i = 0; i < kBoxes; ++i) {
            BoxDef b;
            b.size = {1.0f + 2.0f * unit(rng), 1.0f + 4.0f * unit(rng), 1.0f + 2.0f * unit(rng)};
            b.position = {4.0f * static_cast<float>(i % 60), 1.0f,
                          4.0f * static_cast<float>(i / 60)};
            b.rotation = glm::angleAxis(3.0f * unit(rng), glm::vec3(0, 1, 0));
            out.push_back(b);
        }
        return out;
    }();
    return boxes;
}

const std::vector<RayDef>& Rays() {
    static const std::vector<RayDef> rays = [] {
        std::mt19937 rng(11);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        std::vector<RayDef> out;
        for (int i = 0; i < kRays; ++i) {
            RayDef r;
            r.origin = {240.0f * unit(rng), 1.5f, 200.0f * unit(rng)};
            r.direction = glm::normalize(
                glm::vec3(unit(rng) - 0.5f, 0.3f * (unit(rng) - 0.5f), unit(rng) - 0.5f));
            out.push_back(r);
        }
        return out;
    }();
    return rays;
}

btVector3 Bt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}

// Raw Bullet, set up as the engine's backend sets it up.
struct RawWorld {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btNullPairCache pairs;
    btDbvtBroadphase broadphase{&pairs};
    btCollisionWorld world{&dispatcher, &broadphase, &config};
    std::vector<std::unique_ptr<btBoxShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;

    RawWorld() { broadphase.m_deferedcollide = true; }
    ~RawWorld() {
        for (auto& o : objects)
            world.removeCollisionObject(o.get());
    }

    void Build() {
        for (const BoxDef& b : Boxes()) {
            auto shape = std::make_unique<btBoxShape>(Bt(b.size * 0.5f));
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(shape.get());
            const glm::quat& q = b.rotation;
            object->setWorldTransform(
                btTransform(btQuaternion(q.x, q.y, q.z, q.w), Bt(b.position)));
            world.addCollisionObject(object.get());
            shapes.push_back(std::move(shape));
            objects.push_back(std::move(object));
        }
    }

    // The hit fraction of the nearest hit, or -1.
    float Cast(const RayDef& r) const {
        const btVector3 from = Bt(r.origin);
        const btVector3 to = Bt(r.origin + r.direction * kRayLength);
        btCollisionWorld::ClosestRayResultCallback hit(from, to);
        world.rayTest(from, to, hit);
        return hit.hasHit() ? static_cast<float>(hit.m_closestHitFraction) : -1.0f;
    }
};

// The same boxes as objects of an engine world; colliders come with AddColliders.
struct EngineScene {
    World world;
    std::vector<GameObject*> objects;

    EngineScene() {
        objects.reserve(kBoxes);
        for (const BoxDef& b : Boxes()) {
            GameObject* go = GameObject::Create("box");
            go->transform()->SetPositionAndRotation(b.position, b.rotation);
            objects.push_back(go);
        }
    }

    void AddColliders() {
        world.BeginConstruction();
        const std::vector<BoxDef>& boxes = Boxes();
        for (size_t i = 0; i < objects.size(); ++i)
            objects[i]->AddComponent<BoxCollider>()->SetSize(boxes[i].size);
        world.EndConstruction();
        Physics::SyncTransforms();
    }

    // The distance to the nearest hit, or -1.
    static float Cast(const RayDef& r) {
        RaycastHit hit;
        return Physics::Raycast(r.origin, r.direction, hit, kRayLength) ? hit.distance : -1.0f;
    }
};

int CastAllEngine() {
    int hits = 0;
    for (const RayDef& r : Rays())
        hits += EngineScene::Cast(r) >= 0.0f;
    return hits;
}

int CastAllRaw(const RawWorld& raw) {
    int hits = 0;
    for (const RayDef& r : Rays())
        hits += raw.Cast(r) >= 0.0f;
    return hits;
}

// Both ways must see the same scene (the engine scene must be the current world). Bullet's own
// ray test is good to a few centimetres and counts rays grazing an edge as hits, where ours is
// exact, so a few rays may disagree; more would mean the two scenes differ.
bool SameScene(const RawWorld& raw) {
    int agree = 0;
    int hits = 0;
    for (const RayDef& r : Rays()) {
        const float ours = EngineScene::Cast(r);
        const float theirs = raw.Cast(r);
        const float theirDistance = theirs < 0.0f ? -1.0f : theirs * kRayLength;
        agree += (ours < 0.0f) == (theirs < 0.0f) && std::abs(ours - theirDistance) < 0.05f;
        hits += ours >= 0.0f;
    }
    if (agree < kRays * 97 / 100 || hits == 0 || hits == kRays) {
        std::fprintf(stderr, "physics_bench: the two scenes differ (%d of %d rays agree, %d hit)\n",
                     agree, kRays, hits);
        return false;
    }
    return true;
}

template <class Fn>
[[gnu::noinline]] void Measured(int times, Fn&& fn) {
    for (int i = 0; i < times; ++i) {
        fn();
        benchmark::ClobberMemory();
    }
}

// --- Google Benchmark cases

void BM_RaycastEngine(benchmark::State& state) {
    EngineScene scene;
    scene.AddColliders();
    for (auto _ : state)
        benchmark::DoNotOptimize(CastAllEngine());
    state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(BM_RaycastEngine)->Unit(benchmark::kMicrosecond);

void BM_RaycastRaw(benchmark::State& state) {
    RawWorld raw;
    raw.Build();
    for (auto _ : state)
        benchmark::DoNotOptimize(CastAllRaw(raw));
    state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(BM_RaycastRaw)->Unit(benchmark::kMicrosecond);

void BM_BuildEngine(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<EngineScene>();
        state.ResumeTiming();
        scene->AddColliders();
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kBoxes);
}
BENCHMARK(BM_BuildEngine)->Unit(benchmark::kMillisecond);

void BM_BuildRaw(benchmark::State& state) {
    for (auto _ : state) {
        auto raw = std::make_unique<RawWorld>();
        raw->Build();
        state.PauseTiming();
        raw.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kBoxes);
}
BENCHMARK(BM_BuildRaw)->Unit(benchmark::kMillisecond);

// --- exact iteration counts for callgrind

bool ParseCount(const char* text, int& out) {
    const std::string_view s(text);
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && out >= 0;
}

int IrUsage() {
    std::fputs(
        "usage: physics_bench --ir CASE K\n"
        "  rays-engine   K passes of the 1 024 rays through Physics::Raycast\n"
        "  rays-raw      K passes of the same rays through btCollisionWorld::rayTest\n"
        "  build-engine  K builds of 3 000 box colliders on existing objects, first sync included\n"
        "  build-raw     K builds of the same boxes in a fresh btCollisionWorld\n",
        stderr);
    return 2;
}

int RunIrCase(int argc, char** argv) {
    int times = 0;
    if (argc != 2 || !ParseCount(argv[1], times))
        return IrUsage();
    const std::string_view which(argv[0]);
    if (which == "rays-engine" || which == "rays-raw") {
        EngineScene scene;
        scene.AddColliders();
        RawWorld raw;
        raw.Build();
        if (!SameScene(raw))
            return 1;
        int hits = 0;
        if (which == "rays-engine")
            Measured(times, [&hits] { hits += CastAllEngine(); });
        else
            Measured(times, [&hits, &raw] { hits += CastAllRaw(raw); });
        benchmark::DoNotOptimize(hits);
    } else if (which == "build-engine") {
        for (int i = 0; i < times; ++i) {
            auto scene = std::make_unique<EngineScene>();
            Measured(1, [&scene] { scene->AddColliders(); });
        }
    } else if (which == "build-raw") {
        for (int i = 0; i < times; ++i) {
            std::unique_ptr<RawWorld> raw;
            Measured(1, [&raw] {
                raw = std::make_unique<RawWorld>();
                raw->Build();
            });
        }
    } else {
        return IrUsage();
    }
    return 0;
}

bool CheckAnswers() {
    EngineScene scene;
    scene.AddColliders();
    RawWorld raw;
    raw.Build();
    return SameScene(raw);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "--ir")
        return RunIrCase(argc - 2, argv + 2);
    if (!CheckAnswers())
        return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
