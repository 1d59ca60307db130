// frontend_bench: one frame of the scrambled-eggs kitchen level through the real GL renderer.
//
// Run it under a display with Mesa's software renderer (see frontend_compare.sh). It builds the
// gameplay scene ("Gameplay_2", the whole shared world) at level 14 with fresh in-memory
// preferences, lets the recipe turn the view onto the pan, then measures whole frames (the
// world's tick, the 3D view, the HUD, presenting). Reports the draw calls and triangles per
// frame (deterministic: they depend only on the frame number; more than 200 in any measured
// frame fails the run), the shadow maps drawn per frame (a still view reuses its map), the
// frame time, the time from process start to the first frame on screen, and peak memory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "content/scenes/Scenes.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "frontend/Frontend.h"
#include "game/core/PrefKeys.h"

namespace {

constexpr int kMaxDrawCalls = 200;
constexpr int kScrambledEggs = 14;
constexpr int kBreakfast = 1;
constexpr int kHomeSettleFrames = 120;
// Frames before measuring: the recipe turns the view onto the glowing pan in its first second.
constexpr int kSettleFrames = 60;

double SecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // Field 22 (start time in clock ticks since boot) comes after the ")" that ends the name.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i)
        rest >> field;
    const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    double uptime = 0.0;
    std::ifstream("/proc/uptime") >> uptime;
    return uptime - started;
}

double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

struct Bench {
    engine::World world;
    std::unique_ptr<frontend::Session> session;
    double firstFrameSeconds = 0.0;
    frontend::FrameStats settled;  // the kitchen view, before measuring
    size_t renderers = 0;          // drawn ones, anywhere
    size_t inView = 0;             // of those, what the main camera is given to draw
};

Bench* bench = nullptr;

enum class Shown : std::uint8_t { Kitchen, Home, Empty };
Shown shown = Shown::Kitchen;
int emptyScene = -1;

// Loads what a benchmark measures unless it is already on screen.
void Show(Shown want) {
    if (shown == want)
        return;
    shown = want;
    if (want == Shown::Empty) {
        bench->world.LoadSceneImmediately(emptyScene);
        bench->session->Frame(1.0 / 60.0);
        return;
    }
    engine::PlayerPrefs::SetInt(game::PrefKeys::currentLevel,
                                want == Shown::Home ? kBreakfast : kScrambledEggs);
    bench->world.LoadSceneImmediately(content::kGameplayScene);
    const int settle = want == Shown::Home ? kHomeSettleFrames : kSettleFrames;
    for (int i = 0; i < settle; ++i)
        bench->session->Frame(1.0 / 60.0);
}

void MeasureFrames(benchmark::State& state) {
    frontend::Session& s = *bench->session;
    int most = 0;
    double shadowMaps = 0.0;
    for (auto _ : state) {
        s.Frame(1.0 / 60.0);
        most = std::max(most, s.lastFrame().drawCalls);
        shadowMaps += s.lastFrame().shadowMaps;
    }
    if (most > kMaxDrawCalls)
        state.SkipWithError("more than 200 draw calls in a frame");
    state.counters["shadow_maps"] =
        benchmark::Counter(shadowMaps, benchmark::Counter::kAvgIterations);
    state.counters["draw_calls_max"] = most;
    state.counters["triangles"] = static_cast<double>(s.lastFrame().triangles);
}

void BM_KitchenFrame(benchmark::State& state) {
    Show(Shown::Kitchen);
    frontend::Session& s = *bench->session;
    int most = 0;
    double shadowMaps = 0.0;
    for (auto _ : state) {
        s.Frame(1.0 / 60.0);
        most = std::max(most, s.lastFrame().drawCalls);
        shadowMaps += s.lastFrame().shadowMaps;
    }
    if (most > kMaxDrawCalls)
        state.SkipWithError("more than 200 draw calls in a frame");
    state.counters["shadow_maps"] =
        benchmark::Counter(shadowMaps, benchmark::Counter::kAvgIterations);
    state.counters["renderers"] = static_cast<double>(bench->renderers);
    state.counters["renderers_in_view"] = static_cast<double>(bench->inView);
    state.counters["draw_calls"] = bench->settled.drawCalls;
    state.counters["draw_calls_max"] = most;
    state.counters["triangles"] = static_cast<double>(bench->settled.triangles);
    state.counters["first_frame_s"] = bench->firstFrameSeconds;
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_KitchenFrame)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_HomeFrame(benchmark::State& state) {
    Show(Shown::Home);
    MeasureFrames(state);
}
BENCHMARK(BM_HomeFrame)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_EmptyFrame(benchmark::State& state) {
    Show(Shown::Empty);
    MeasureFrames(state);
}
BENCHMARK(BM_EmptyFrame)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
    engine::PlayerPrefs::SetInt(game::PrefKeys::currentLevel, kScrambledEggs);
    Bench b;
    bench = &b;
    content::RegisterScenes();
    std::vector<engine::SceneDef> scenes = b.world.buildList();
    emptyScene = static_cast<int>(scenes.size());
    scenes.push_back({"BenchEmpty", [] {}});
    b.world.SetBuildList(std::move(scenes));
    b.world.LoadSceneImmediately(content::kGameplayScene);
    frontend::WindowOptions options;
    options.width = 1280;
    options.height = 720;
    options.vsync = false;
    options.pauseOnFocusLoss = false;
    auto opened = frontend::Session::Open(b.world, options);
    if (!opened) {
        std::fprintf(stderr, "frontend_bench: %s\n", opened.error().c_str());
        return 1;
    }
    b.session = std::move(opened.value());
    b.session->Frame(1.0 / 60.0);
    b.firstFrameSeconds = SecondsSinceProcessStart();
    for (int i = 1; i < kSettleFrames; ++i)
        b.session->Frame(1.0 / 60.0);
    b.settled = b.session->lastFrame();
    for (const engine::Renderer* r : engine::FindObjectsOfType<engine::Renderer>())
        b.renderers += r->visible() ? 1 : 0;
    if (const engine::Camera* camera = engine::Camera::main())
        b.inView = engine::Renderer::VisibleTo(*camera).size();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    b.session.reset();
    return 0;
}
