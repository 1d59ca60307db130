// Engine core benchmarks: what a frame costs as the scene grows, and what the frame loop adds over
// the plainest way of doing the same work.
//
// - Frame cost follows the active objects only: scenes of 1 000 / 10 000 / 100 000 objects with a
//   tenth active, and 1 000 active objects beside 0 / 9 000 / 99 000 switched-off ones. Every
//   object carries a behaviour with an Update and a running routine; the switched-off ones ran
//   one frame first, so they have been on the frame's lists and were taken off again.
// - Update dispatch is compared with a loop of virtual calls over the same components, and the
//   routine scheduler with resuming bare coroutine handles. Each pair does the same work per
//   item: bump a counter on the component.
//
// `core_bench --ir CASE FRAMES N [INACTIVE]` builds one case and runs exactly FRAMES frames in
// MeasuredFrames, outside Google Benchmark, so core_compare.sh can count the instructions of just
// those frames under callgrind (--toggle-collect=*MeasuredFrames*).
#include <benchmark/benchmark.h>

#include <charconv>
#include <coroutine>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/World.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// An Update and a routine, as most gameplay behaviours have.
class Ticker final : public Behaviour {
public:
    std::uint64_t ticks = 0;
    void Start() override { StartCoroutine(Loop()); }
    void Update() override { ++ticks; }

private:
    Routine Loop() {
        for (;;) {
            ++ticks;
            co_await next_frame();
        }
    }
};

// Only an Update.
class Updater final : public Behaviour {
public:
    std::uint64_t ticks = 0;
    void Update() override { ++ticks; }
};

// Only a routine waiting for the next frame.
class Waiter final : public Behaviour {
public:
    std::uint64_t ticks = 0;
    void Start() override { StartCoroutine(Loop()); }

private:
    Routine Loop() {
        for (;;) {
            ++ticks;
            co_await next_frame();
        }
    }
};

// Where the switched-off objects sit in memory: spread evenly between the active ones, as in a
// level where most rooms are closed, or all made after the active ones, so that the memory the
// frame touches is the same whatever their number.
enum class Layout { Spread, ActiveFirst };

// A world with `active` objects carrying T that stay on and `inactive` ones that are switched off
// after their first frame.
template <class T>
class Fixture {
public:
    World world;
    std::vector<T*> live;  // components of the active objects, in creation order

    Fixture(int active, int inactive, Layout layout = Layout::Spread) {
        const long long total = static_cast<long long>(active) + inactive;
        std::vector<GameObject*> off;
        live.reserve(static_cast<size_t>(active));
        off.reserve(static_cast<size_t>(inactive));
        world.BeginConstruction();
        for (long long i = 0; i < total; ++i) {
            GameObject* go = GameObject::Create("Object");
            T* c = go->AddComponent<T>();
            const bool on = layout == Layout::Spread ? (i + 1) * active / total > i * active / total
                                                     : i < active;
            if (on)
                live.push_back(c);
            else
                off.push_back(go);
        }
        world.EndConstruction();
        world.Tick(kFrame);  // Start and the first step of every routine
        for (GameObject* go : off)
            go->SetActive(false);
        world.Tick(kFrame);  // closes the gaps they left on the lists
    }

    void Frame() { world.Tick(kFrame); }
};

// The plainest Update dispatch: a virtual call per component.
[[gnu::noinline]] void UpdateAll(const std::vector<Behaviour*>& list) {
    for (Behaviour* b : list)
        b->Update();
}

// The least a coroutine resume can cost: suspend_always in a loop, resumed through its handle.
class Bare {
public:
    struct promise_type {
        Bare get_return_object() {
            return Bare(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    Bare(const Bare&) = delete;
    Bare& operator=(const Bare&) = delete;
    ~Bare() {
        if (h_)
            h_.destroy();
    }
    std::coroutine_handle<> Release() { return std::exchange(h_, {}); }

private:
    explicit Bare(std::coroutine_handle<promise_type> h) : h_(h) {}
    std::coroutine_handle<promise_type> h_;
};

Bare BareLoop(std::uint64_t& ticks) {
    for (;;) {
        ++ticks;
        co_await std::suspend_always{};
    }
}

// One bare coroutine per component, counting into the component's own counter.
class BarePool {
public:
    explicit BarePool(const std::vector<Waiter*>& owners) {
        handles_.reserve(owners.size());
        for (Waiter* w : owners)
            handles_.push_back(BareLoop(w->ticks).Release());
        ResumeAll();  // up to the first suspension, as StartCoroutine does
    }
    ~BarePool() {
        for (std::coroutine_handle<> h : handles_)
            h.destroy();
    }
    BarePool(const BarePool&) = delete;
    BarePool& operator=(const BarePool&) = delete;

    [[gnu::noinline]] void ResumeAll() {
        for (std::coroutine_handle<> h : handles_)
            h.resume();
    }

private:
    std::vector<std::coroutine_handle<>> handles_;
};

std::vector<Behaviour*> AsBehaviours(const std::vector<Updater*>& live) {
    return {live.begin(), live.end()};
}

template <class T>
void Finish(benchmark::State& state, const Fixture<T>& f) {
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(f.live.size()));
    state.counters["active"] = static_cast<double>(f.live.size());
}

// --- frame cost against scene size

void BM_FrameScene(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    Fixture<Ticker> f(objects / 10, objects - objects / 10);
    for (auto _ : state) {
        f.Frame();
        benchmark::ClobberMemory();
    }
    Finish(state, f);
}
BENCHMARK(BM_FrameScene)->ArgName("objects")->Arg(1000)->Arg(10000)->Arg(100000);

void BM_FrameFixedActive(benchmark::State& state) {
    const Layout layout = state.range(1) != 0 ? Layout::Spread : Layout::ActiveFirst;
    Fixture<Ticker> f(1000, static_cast<int>(state.range(0)), layout);
    for (auto _ : state) {
        f.Frame();
        benchmark::ClobberMemory();
    }
    Finish(state, f);
}
BENCHMARK(BM_FrameFixedActive)
    ->ArgNames({"inactive", "spread"})
    ->ArgsProduct({{0, 9000, 99000}, {0, 1}});

// --- Update dispatch against a loop of virtual calls

void BM_UpdateDispatch(benchmark::State& state) {
    Fixture<Updater> f(static_cast<int>(state.range(0)), 0);
    for (auto _ : state) {
        f.Frame();
        benchmark::ClobberMemory();
    }
    Finish(state, f);
}
BENCHMARK(BM_UpdateDispatch)->ArgName("n")->Arg(1000)->Arg(10000)->Arg(100000);

void BM_UpdateVirtualLoop(benchmark::State& state) {
    Fixture<Updater> f(static_cast<int>(state.range(0)), 0);
    const std::vector<Behaviour*> list = AsBehaviours(f.live);
    for (auto _ : state) {
        UpdateAll(list);
        benchmark::ClobberMemory();
    }
    Finish(state, f);
}
BENCHMARK(BM_UpdateVirtualLoop)->ArgName("n")->Arg(1000)->Arg(10000)->Arg(100000);

// --- routine scheduler against bare coroutine resumes

void BM_RoutineScheduler(benchmark::State& state) {
    Fixture<Waiter> f(static_cast<int>(state.range(0)), 0);
    for (auto _ : state) {
        f.Frame();
        benchmark::ClobberMemory();
    }
    Finish(state, f);
}
BENCHMARK(BM_RoutineScheduler)->ArgName("n")->Arg(1000)->Arg(10000)->Arg(100000);

void BM_RoutineBareResume(benchmark::State& state) {
    Fixture<Waiter> f(static_cast<int>(state.range(0)), 0);
    BarePool bare(f.live);
    for (auto _ : state) {
        bare.ResumeAll();
        benchmark::ClobberMemory();
    }
    Finish(state, f);
}
BENCHMARK(BM_RoutineBareResume)->ArgName("n")->Arg(1000)->Arg(10000)->Arg(100000);

// --- exact frame counts for instruction counting

// Runs `frame` exactly `frames` times; callgrind collects only while this is on the stack.
template <class Fn>
[[gnu::noinline]] void MeasuredFrames(int frames, Fn&& frame) {
    for (int i = 0; i < frames; ++i) {
        frame();
        benchmark::ClobberMemory();
    }
}

bool ParseCount(const char* text, int& out) {
    const std::string_view s(text);
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && out >= 0;
}

int IrUsage() {
    std::fputs(
        "usage: core_bench --ir CASE FRAMES N [INACTIVE]\n"
        "  scene    N active objects with Update and a routine, beside INACTIVE switched off\n"
        "  update   N Update-only behaviours, whole frames\n"
        "  virtual  the same N components, a loop of virtual Update calls\n"
        "  routine  N routines waiting next_frame, whole frames\n"
        "  bare     N bare coroutines resumed through their handles\n",
        stderr);
    return 2;
}

int RunIrCase(int argc, char** argv) {
    if (argc < 3 || argc > 4)
        return IrUsage();
    const std::string_view which(argv[0]);
    int frames = 0;
    int n = 0;
    int inactive = 0;
    if (!ParseCount(argv[1], frames) || !ParseCount(argv[2], n) || n == 0 ||
        (argc == 4 && !ParseCount(argv[3], inactive)) || (argc == 4 && which != "scene"))
        return IrUsage();

    if (which == "scene") {
        Fixture<Ticker> f(n, inactive);
        MeasuredFrames(frames, [&f] { f.Frame(); });
    } else if (which == "update") {
        Fixture<Updater> f(n, 0);
        MeasuredFrames(frames, [&f] { f.Frame(); });
    } else if (which == "virtual") {
        Fixture<Updater> f(n, 0);
        const std::vector<Behaviour*> list = AsBehaviours(f.live);
        MeasuredFrames(frames, [&list] { UpdateAll(list); });
    } else if (which == "routine") {
        Fixture<Waiter> f(n, 0);
        MeasuredFrames(frames, [&f] { f.Frame(); });
    } else if (which == "bare") {
        Fixture<Waiter> f(n, 0);
        BarePool bare(f.live);
        MeasuredFrames(frames, [&bare] { bare.ResumeAll(); });
    } else {
        return IrUsage();
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "--ir")
        return RunIrCase(argc - 2, argv + 2);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
