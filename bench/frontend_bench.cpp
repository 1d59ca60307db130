// frontend_bench: one frame of a kitchen-sized scene through the real GL renderer.
//
// Run it under a display with Mesa's software renderer (see frontend_compare.sh). Reports the
// draw calls and triangles per frame (deterministic; more than 200 draw calls fails the run),
// the frame time, the time from process start to the first frame on screen, and peak memory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "frontend/Frontend.h"

namespace {

constexpr int kMaxDrawCalls = 200;

engine::GameObject* Put(const char* name, engine::Mesh mesh, glm::vec3 at, glm::vec4 color,
                        float yaw = 0.0f) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->transform()->SetEulerAngles({0, yaw, 0});
    auto* r = go->AddComponent<engine::MeshRenderer>();
    r->mesh = mesh;
    r->materials = {engine::MakeMaterial(name, color)};
    return go;
}

// About 150 primitives: a room, counters with drawers, shelves of jars, a stove, a fridge, a
// sink, a table with chairs, pots, plates and utensils; and the gameplay HUD.
int BuildKitchen(engine::World& world) {
    world.BeginConstruction();
    int count = 0;
    auto put = [&](const char* n, engine::Mesh m, glm::vec3 at, glm::vec4 c, float yaw = 0.0f) {
        ++count;
        return Put(n, m, at, c, yaw);
    };
    const glm::vec4 wall{0.85f, 0.82f, 0.75f, 1}, wood{0.55f, 0.36f, 0.2f, 1},
        steel{0.7f, 0.72f, 0.75f, 1}, white{0.95f, 0.95f, 0.95f, 1}, dark{0.15f, 0.15f, 0.17f, 1};
    put("Floor", engine::Mesh::Plane(12, 12), {0, 0, 0}, {0.6f, 0.55f, 0.5f, 1});
    put("Ceiling", engine::Mesh::Box({12, 0.1f, 12}), {0, 3.2f, 0}, white);
    put("WallN", engine::Mesh::Box({12, 3.2f, 0.2f}), {0, 1.6f, 6}, wall);
    put("WallS", engine::Mesh::Box({12, 3.2f, 0.2f}), {0, 1.6f, -6}, wall);
    put("WallE", engine::Mesh::Box({0.2f, 3.2f, 12}), {6, 1.6f, 0}, wall);
    put("WallW", engine::Mesh::Box({0.2f, 3.2f, 12}), {-6, 1.6f, 0}, wall);
    for (int i = 0; i < 8; ++i) {
        const float x = -4.2f + static_cast<float>(i) * 1.2f;
        put("Counter", engine::Mesh::Box({1.15f, 0.9f, 0.7f}), {x, 0.45f, 5.4f}, wood);
        put("Top", engine::Mesh::Box({1.2f, 0.05f, 0.75f}), {x, 0.92f, 5.4f},
            {0.3f, 0.3f, 0.32f, 1});
        put("Handle", engine::Mesh::Cylinder(0.03f, 0.3f), {x, 0.75f, 5.03f}, steel);
    }
    for (int s = 0; s < 3; ++s) {
        const float y = 1.6f + static_cast<float>(s) * 0.45f;
        put("Shelf", engine::Mesh::Box({4.0f, 0.05f, 0.35f}), {-2.5f, y, 5.8f}, wood);
        for (int j = 0; j < 8; ++j) {
            const float x = -4.2f + static_cast<float>(j) * 0.48f;
            const glm::vec4 c{0.3f + 0.08f * static_cast<float>(j), 0.5f,
                              0.9f - 0.1f * static_cast<float>(j), 1};
            if (j % 2 == 0)
                put("Jar", engine::Mesh::Cylinder(0.18f, 0.3f), {x, y + 0.18f, 5.8f}, c);
            else
                put("Bottle", engine::Mesh::Capsule(0.1f, 0.36f), {x, y + 0.2f, 5.8f}, c);
        }
    }
    put("Stove", engine::Mesh::Box({1.2f, 0.9f, 0.7f}), {3.6f, 0.45f, 5.4f}, dark);
    for (int b = 0; b < 4; ++b)
        put("Burner", engine::Mesh::Cylinder(0.25f, 0.03f),
            {3.3f + 0.6f * static_cast<float>(b % 2), 0.92f,
             5.25f + 0.3f * static_cast<float>(b / 2)},
            {0.1f, 0.1f, 0.1f, 1});
    for (int k = 0; k < 6; ++k)
        put("Knob", engine::Mesh::Cylinder(0.06f, 0.04f),
            {3.1f + 0.2f * static_cast<float>(k), 0.8f, 5.03f}, steel);
    put("Fridge", engine::Mesh::Box({0.9f, 2.0f, 0.8f}), {5.3f, 1.0f, 3.5f}, white);
    put("FridgeHandle", engine::Mesh::Capsule(0.05f, 0.8f), {4.83f, 1.2f, 3.2f}, steel);
    put("Oven", engine::Mesh::Box({0.8f, 0.6f, 0.6f}), {5.3f, 0.3f, 1.8f}, dark);
    put("Sink", engine::Mesh::Box({0.8f, 0.15f, 0.5f}), {0.0f, 0.88f, 5.4f}, steel);
    put("Tap", engine::Mesh::Cylinder(0.05f, 0.35f), {0.0f, 1.1f, 5.65f}, steel);
    put("Table", engine::Mesh::Box({2.0f, 0.08f, 1.2f}), {0, 0.78f, 1.5f}, wood);
    for (int l = 0; l < 4; ++l)
        put("Leg", engine::Mesh::Cylinder(0.08f, 0.75f),
            {l % 2 ? 0.9f : -0.9f, 0.38f, l / 2 ? 2.0f : 1.0f}, wood);
    for (int c = 0; c < 4; ++c) {
        const glm::vec3 at{c % 2 ? 0.6f : -0.6f, 0, c / 2 ? 2.5f : 0.5f};
        put("Seat", engine::Mesh::Box({0.45f, 0.05f, 0.45f}), at + glm::vec3(0, 0.46f, 0), wood);
        put("Back", engine::Mesh::Box({0.45f, 0.5f, 0.05f}),
            at + glm::vec3(0, 0.72f, c / 2 ? 0.2f : -0.2f), wood);
        for (int l = 0; l < 4; ++l)
            put("ChairLeg", engine::Mesh::Cylinder(0.04f, 0.45f),
                at + glm::vec3(l % 2 ? 0.18f : -0.18f, 0.22f, l / 2 ? 0.18f : -0.18f), wood);
    }
    for (int p = 0; p < 6; ++p) {
        const glm::vec3 at{-0.75f + 0.3f * static_cast<float>(p), 0.83f,
                           1.3f + 0.15f * static_cast<float>(p % 2)};
        put("Plate", engine::Mesh::Cylinder(0.25f, 0.02f), at, white);
        put("Cup", engine::Mesh::Cylinder(0.08f, 0.1f), at + glm::vec3(0.1f, 0.05f, 0.3f),
            {0.8f, 0.3f, 0.2f, 1});
        put("Fork", engine::Mesh::Box({0.02f, 0.01f, 0.18f}), at + glm::vec3(-0.16f, 0, 0), steel);
    }
    for (int p = 0; p < 3; ++p) {
        put("Pot", engine::Mesh::Cylinder(0.3f, 0.22f),
            {3.3f + 0.6f * static_cast<float>(p % 2), 1.05f,
             5.25f + 0.3f * static_cast<float>(p / 2)},
            steel);
        put("Lid", engine::Mesh::Sphere(0.08f),
            {3.3f + 0.6f * static_cast<float>(p % 2), 1.2f,
             5.25f + 0.3f * static_cast<float>(p / 2)},
            dark);
    }
    put("Rail", engine::Mesh::Cylinder(0.03f, 2.4f), {-4.8f, 1.3f, 5.85f}, steel)
        ->transform()
        ->SetEulerAngles({0, 0, 90});
    for (int u = 0; u < 9; ++u)
        put("Ladle", engine::Mesh::Capsule(0.05f, 0.4f),
            {-5.8f + 0.25f * static_cast<float>(u), 1.1f, 5.85f}, steel);
    for (int f = 0; f < 14; ++f)
        put("Fruit", engine::Mesh::Sphere(0.1f),
            {-0.5f + 0.08f * static_cast<float>(f), 0.88f, 1.9f},
            {0.9f, 0.5f - 0.03f * static_cast<float>(f), 0.1f, 1});

    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition({0, 1.7f, -2.5f});
    cam->transform()->LookAt(glm::vec3(0.5f, 0.9f, 4.5f));
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClear::SolidColor;
    engine::GameObject* sun = engine::GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({55, -30, 0});
    sun->AddComponent<engine::Light>();
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* lamp = engine::GameObject::Create("Lamp");
        lamp->transform()->SetPosition({i ? 2.5f : -2.5f, 2.8f, 3.0f});
        auto* l = lamp->AddComponent<engine::Light>();
        l->type = engine::LightType::Point;
        l->range = 6.0f;
    }

    engine::Canvas* canvas = engine::MakeCanvas("HUD");
    engine::RectTransform* root = engine::RootOf(canvas);
    engine::MakeJoystick("Joystick", root, {engine::Anchor::BottomLeft, {80, 80}, {320, 320}});
    engine::MakeTouchField("Look", root, {engine::Anchor::Right, {0, 0}, {900, 1080}});
    for (const char* b : {"Pick", "Place", "Pause"})
        engine::MakeButton(b, root, b,
                           {engine::Anchor::BottomRight,
                            {-80, 80 + 160.0f * static_cast<float>(b[1] % 3)},
                            {260, 130}});
    engine::MakeText("Order", root, "Order: <b>Pancakes</b> with syrup and berries",
                     {engine::Anchor::Top, {0, -40}, {1400, 90}}, 48);
    engine::MakeText("Timer", root, "02:45", {engine::Anchor::TopRight, {-60, -40}, {240, 90}}, 56);
    world.EndConstruction();
    return count;
}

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
    int objects = 0;
    double firstFrameSeconds = 0.0;
};

Bench* bench = nullptr;

void BM_KitchenFrame(benchmark::State& state) {
    frontend::Session& s = *bench->session;
    for (auto _ : state)
        s.Frame(1.0 / 60.0);
    const frontend::FrameStats stats = s.lastFrame();
    if (stats.drawCalls > kMaxDrawCalls)
        state.SkipWithError("more than 200 draw calls per frame");
    state.counters["objects"] = bench->objects;
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.counters["first_frame_s"] = bench->firstFrameSeconds;
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_KitchenFrame)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    Bench b;
    bench = &b;
    b.objects = BuildKitchen(b.world);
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    b.session.reset();
    return 0;
}
