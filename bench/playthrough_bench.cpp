// A whole level played headless by the autoplay bot: how many seconds of game time one wall
// second simulates (goal: at least 500, i.e. a ten-minute level in 1.2 s).
//
//   playthrough_bench                     # median of 5 whole playthroughs of each level below
//
// Each repetition builds the gameplay scene at the level (the drinks and the scrambled eggs in
// the kitchen, the story levels at home, and the trips and the hotel from leaving home with the
// baby to settling him in at night) with fresh in-memory preferences and lets the bot play it to
// the success dialogue; the counter `x_real_time` is the game seconds played over the wall
// seconds it took, scene building included.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>

#include "app/bot/Autoplay.h"
#include "content/scenes/Scenes.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "game/core/PrefKeys.h"

namespace {

constexpr int kScrambledEggs = 14;
// The drinks: the coffee (with its tutorial, on a fresh store), the shake, the Americano.
constexpr int kCoffee = 12;
constexpr int kShake = 13;
constexpr int kAmericano = 19;
constexpr int kCake = 15;
constexpr int kPizza = 17;
constexpr std::uint64_t kFrameLimit = 60 * 60 * 20;

void BM_Playthrough(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    engine::LogCapture quiet(engine::LogCapture::Quiet);
    engine::Camera::screenSize = {1280.0f, 720.0f};
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    bool succeeded = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
        engine::PlayerPrefs::SetInt(game::PrefKeys::unlockedMax, level);
        engine::PlayerPrefs::SetInt(game::PrefKeys::currentLevel, level);
        engine::World world;
        content::RegisterScenes();
        world.LoadSceneImmediately(content::kGameplayScene);
        const app::PlayResult result = app::Play(world, {}, kFrameLimit);
        succeeded = succeeded && result.state == app::PlayState::Succeeded;
        gameSeconds += result.gameSeconds;
        wallSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (!succeeded)
        state.SkipWithError("the bot did not finish the level");
    state.counters["game_s"] =
        benchmark::Counter(gameSeconds / static_cast<double>(state.iterations()));
    state.counters["x_real_time"] =
        benchmark::Counter(wallSeconds > 0 ? gameSeconds / wallSeconds : 0);
}

// Level indexes: the first morning level, breakfast, the dishes, the feeder, dressing, the
// home clothes in the evening, the drinks, the scrambled eggs, the cake, the pizza, and the
// trips and the hotel (leaving home 6 to the drive to the day-care 21, and 22 to 24 back home).
BENCHMARK(BM_Playthrough)
    ->ArgName("level")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(25)
    ->Arg(kCoffee)
    ->Arg(kShake)
    ->Arg(kScrambledEggs)
    ->Arg(kAmericano)
    ->Arg(kCake)
    ->Arg(kPizza)
    ->DenseRange(6, 11)
    ->DenseRange(21, 24)
    ->Iterations(1)
    ->Repetitions(5)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The baby's morning diaper, the evening diaper, bedtime and the roast chicken, at home.
BENCHMARK(BM_Playthrough)
    ->ArgName("level")
    ->Arg(5)
    ->Arg(26)
    ->Arg(27)
    ->Arg(28)
    ->Iterations(1)
    ->Repetitions(5)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
