/*
 * Builds a small scene of turning cubes and a blinking lamp that exercises frame updates, a
 * coroutine and a repeating delayed call. RegisterSmokeScene puts it in the build list, and the
 * components it creates count their work in the caller's SmokeStats.
 */
#include "app/SmokeScene.h"

#include "engine/Log.h"
#include "engine/World.h"

namespace app {

namespace {

using namespace engine;

// Turns its object a little every frame.
class Spinner final : public Behaviour {
public:
    SmokeStats* stats = nullptr;
    float degreesPerSecond = 90.0f;
    void Update() override {
        transform->Rotate({0.0f, degreesPerSecond * Time::deltaTime(), 0.0f});
        ++stats->updates;
    }
};

// Blinks a lamp on and off from a routine, and reports the time once a second.
class Blinker final : public Behaviour {
public:
    SmokeStats* stats = nullptr;
    GameObject* lamp = nullptr;
    // InvokeRepeating in Start names Report by this string, so the two must agree.
    Blinker() { Expose("Report", &Blinker::Report); }
    void Start() override {
        StartCoroutine(Blink());
        InvokeRepeating("Report", 1.0, 1.0);
    }
    void Report() {
        ++stats->delayedCalls;
        Log("SMOKE: t={:.2f}s frame {} lamp {}", Time::time(), Time::frameCount(),
            lamp->activeSelf() ? "on" : "off");
    }

private:
    Routine Blink() {
        for (;;) {
            // The wait suspends the routine and lets the frame go on; without it the endless loop
            // would never give control back.
            co_await wait_seconds(0.5);
            lamp->SetActive(!lamp->activeSelf());
            ++stats->routineSteps;
        }
    }
};

}  // namespace

void RegisterSmokeScene(SmokeStats& stats) {
    // The builder keeps a reference to `stats` and hands its address to the components, so `stats`
    // must outlive the scene.
    SceneManager::SetBuildList({{"Smoke", [&stats] {
                                     GameObject* ring = GameObject::Create("Ring");
                                     for (int i = 0; i < 12; ++i) {
                                         GameObject* cube = GameObject::Create(
                                             "Cube" + std::to_string(i), ring->transform());
                                         // Spreads the 12 cubes over a full turn, each faster than
                                         // the last: cube 3 starts at 90 degrees and turns at 60
                                         // degrees per second.
                                         cube->transform()->SetLocalEulerAngles({0, 30.0f * i, 0});
                                         auto* s = cube->AddComponent<Spinner>();
                                         s->stats = &stats;
                                         s->degreesPerSecond = 30.0f + 10.0f * i;
                                     }
                                     GameObject* lamp = GameObject::Create("Lamp");
                                     auto* b =
                                         GameObject::Create("Blinker")->AddComponent<Blinker>();
                                     b->stats = &stats;
                                     b->lamp = lamp;
                                 }}});
}

}  // namespace app
