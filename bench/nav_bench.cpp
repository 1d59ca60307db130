// Navigation benchmarks on the gameplay scene's world.
//
// - BM_BakeHouse: bakes the mesh over the house and its yard (20 x 16 m) after a home level
//   was loaded. Goal: under 50 ms.
// - BM_BakeWholeWorld: bakes the whole world (the 260 x 260 m ground and everything on it),
//   for scale: what an unbounded bake costs.
// - BM_PathAcrossTheHouse: one path query on the house mesh, from the kitchen through the
//   archways to the lounge (the counter `corners` says how many corners it found).
#include <benchmark/benchmark.h>

#include <memory>

#include "content/scenes/Scenes.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavigationSystem.h"
#include "game/core/PrefKeys.h"

namespace {

struct Game {
    engine::LogCapture quiet{engine::LogCapture::Quiet};
    engine::World world;
    Game() {
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
        content::RegisterScenes();
        engine::PlayerPrefs::SetInt(game::PrefKeys::currentLevel, 0);
        world.LoadSceneImmediately(content::kGameplayScene);
        world.RunFrames(1, 1.0 / 60.0);
    }
    engine::NavigationSystem& nav() { return world.Service<engine::NavigationSystem>(); }
    void BoundToHouse() { nav().SetWalkableArea({-10, 0, -8}, {10, 0, 8}); }
};

void BM_BakeHouse(benchmark::State& state) {
    Game g;
    g.BoundToHouse();
    for (auto _ : state)
        benchmark::DoNotOptimize(g.nav().Build());
    state.counters["polygons"] = static_cast<double>(g.nav().polygonCount());
    state.counters["doors"] = static_cast<double>(g.nav().doorCount());
}
BENCHMARK(BM_BakeHouse)->Unit(benchmark::kMillisecond);

void BM_BakeWholeWorld(benchmark::State& state) {
    Game g;
    for (auto _ : state)
        benchmark::DoNotOptimize(g.nav().Build());
    state.counters["polygons"] = static_cast<double>(g.nav().polygonCount());
}
BENCHMARK(BM_BakeWholeWorld)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_PathAcrossTheHouse(benchmark::State& state) {
    Game g;
    g.BoundToHouse();
    g.nav().Build();
    engine::NavMeshPath path;
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::NavMesh::CalculatePath({-4, 0, -2}, {4, 0, -1}, path));
    state.counters["corners"] = static_cast<double>(path.corners.size());
    state.counters["complete"] = path.status == engine::NavMeshPathStatus::Complete;
}
BENCHMARK(BM_PathAcrossTheHouse)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
