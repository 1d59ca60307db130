// Gameplay scene benchmarks: what a level costs to start, what a frame of it costs, and whether
// loading levels one after another keeps memory flat.
//
// - BM_BuildAndStartGameplayScene: loads "Gameplay_2" at a home level (the whole world, the
//   canvases, the managers, the eight pre-placed roots, the level's template and every
//   collider) and runs its first frame, where the Starts happen. Goal: median under 20 ms.
// - BM_GameplayFrameHomeLevel: one 60 fps frame of that scene with the player holding the stick
//   forward, physics steps and trigger checks included. Goal: under 167 us (1% of the frame).
// - BM_DrivingFrame: one 60 fps frame of the drive to the day-care with the race button held:
//   the car on its way between waypoints, the route's triggers, the camera riding behind it.
//   Goal: under 167 us.
// - BM_TenLevelLoadsPeakMemory: after a first load has warmed everything up, ten more loads of
//   different levels; the counter `hwm_growth_pct` is how much the process's peak resident
//   memory (VmHWM) grew over them. Goal: under 1%.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include "content/LevelTable.h"
#include "content/scenes/Scenes.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/PrefKeys.h"
#include "game/core/StaticVariables.h"
#include "game/core/referenceManager.h"
#include "game/story/carTapController.h"
#include "game/story/engageScript.h"
#include "game/story/level8_DayCareJourney.h"
#include "game/story/raycastModule.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kHomeLevel = 0;

// Peak resident memory of this process in kB (VmHWM), or 0 where /proc is missing.
long PeakResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
        std::string rest;
        std::getline(status, rest);
    }
    return 0;
}

// A world with the game's scenes and an in-memory store, logging silenced.
struct Game {
    engine::LogCapture quiet{engine::LogCapture::Quiet};
    engine::World world;
    Game() {
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
        content::RegisterScenes();
    }
    void Load(int level) {
        engine::PlayerPrefs::SetInt(game::PrefKeys::currentLevel, level);
        world.LoadSceneImmediately(content::kGameplayScene);
        world.RunFrames(1, kFrame);
        quiet.Clear();
    }
};

void BM_BuildAndStartGameplayScene(benchmark::State& state) {
    Game g;
    // The first load also makes every sound clip (kept for the run); a level load is what is
    // measured.
    g.Load(kHomeLevel);
    for (auto _ : state)
        g.Load(kHomeLevel);
    state.counters["objects"] = static_cast<double>(g.world.activeScene().objects().size());
}
BENCHMARK(BM_BuildAndStartGameplayScene)->Unit(benchmark::kMillisecond);

void BM_GameplayFrameHomeLevel(benchmark::State& state) {
    Game g;
    g.Load(kHomeLevel);
    // Past the waking-up scene, so she stands in the house with the controls in her hands.
    g.world.RunFrames(300, kFrame);
    engine::Transform* rig = engine::GameObject::Find("ThirdPerson")->transform();
    const glm::vec3 start = rig->position();
    for (auto _ : state) {
        // The merger republishes the stick every fixed step; hold it forward in between.
        game::StaticVariables::Joy_Stick_Input = {0.0f, 1.0f};
        g.world.Tick(kFrame);
    }
    const auto* physics = g.world.FindService<engine::PhysicsWorld>();
    state.counters["colliders"] = physics ? static_cast<double>(physics->colliderCount()) : 0.0;
    state.counters["walked_m"] = glm::length(rig->position() - start);
}
BENCHMARK(BM_GameplayFrameHomeLevel)->Unit(benchmark::kMicrosecond);

void BM_DrivingFrame(benchmark::State& state) {
    constexpr int kDriveLevel = 7;
    Game g;
    g.Load(kDriveLevel);
    auto* hub = game::referenceManager::Instance();
    auto* level = engine::FindObjectOfType<game::level8_DayCareJourney>();
    // The cot onto the back seat and in at the driver's door, as the player would.
    game::raycastModule::Instance()->clicked = true;
    level->cotCarObj->GetComponent<game::engageScript>()->engageFunc();
    hub->thirdPerson->transform()->SetPosition(level->checkPoint->transform()->position());
    g.world.RunFrames(60 * 5, kFrame);
    auto* driver = game::carTapController::Instance();
    engine::Transform* car = hub->car->transform();
    const glm::vec3 start = car->position();
    for (auto _ : state) {
        driver->tapButtonDown();
        g.world.Tick(kFrame);
        // Back to the start before the route ends, so every frame is one on the road.
        if (glm::distance(car->position(), start) > 60.0f) {
            state.PauseTiming();
            car->SetPosition(start);
            state.ResumeTiming();
        }
    }
    state.counters["driven_m"] = glm::distance(car->position(), start);
}
BENCHMARK(BM_DrivingFrame)->Unit(benchmark::kMicrosecond);

void BM_TenLevelLoadsPeakMemory(benchmark::State& state) {
    Game g;
    double growth = 0.0;
    for (auto _ : state) {
        g.Load(kHomeLevel);
        const long before = PeakResidentKb();
        for (int k = 0; k < 10; ++k)
            g.Load((k * 3) % content::TotalLevels());
        const long after = PeakResidentKb();
        growth = before > 0
                     ? 100.0 * static_cast<double>(after - before) / static_cast<double>(before)
                     : 0.0;
    }
    state.counters["hwm_growth_pct"] = growth;
}
BENCHMARK(BM_TenLevelLoadsPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
