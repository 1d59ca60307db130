// Routines: C++20 coroutines owned by a behaviour and resumed by the world's frame loop.
//
// A routine is a function returning `Routine` that awaits one of:
//   co_await wait_seconds(t);     // t seconds of scaled time (frozen while timeScale is 0)
//   co_await wait_seconds_realtime(t);
//   co_await next_frame();        // the routine phase of the next frame
//   co_await end_of_frame();      // the end-of-frame phase of this frame
//   co_await wait_until(pred);    // checked every frame in the routine phase
//   co_await OtherRoutine();      // runs another routine to its end, then continues
// `Behaviour::StartCoroutine` runs it synchronously up to its first wait and returns a handle.
// Waiting routines resume in the routine phase (after Update) or the end-of-frame phase; a wait
// begun during frame N is first checked in frame N + 1 (end_of_frame: frame N). Stopping a routine
// frees its frame at once, or, when it stops itself, at its next wait.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Behaviour;
class World;

enum class WaitKind : std::uint8_t { None, NextFrame, Seconds, RealSeconds, EndOfFrame, Until };

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        // Scheduling state lives on the outermost routine's promise (`root`).
        promise_type* root = this;
        std::coroutine_handle<> leaf;          // innermost suspended routine (root only)
        std::coroutine_handle<> continuation;  // the awaiting routine (nested ones only)
        WaitKind wait = WaitKind::None;
        bool running = false;
        bool stopped = false;
        bool done = false;
        std::uint64_t waitFrame = 0;
        double wakeAt = 0.0;
        std::function<bool()> until;
        Behaviour* owner = nullptr;
        std::uint64_t id = 0;
        int slot = -1;  // index in the world's routine list

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept {
                promise_type& p = h.promise();
                if (p.continuation)
                    return p.continuation;
                p.done = true;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_)
                h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_)
            h_.destroy();
    }

    // Gives the coroutine frame to the scheduler.
    Handle Release() { return std::exchange(h_, {}); }
    bool valid() const { return static_cast<bool>(h_); }

    // Awaiting a routine runs it now; the awaiting one continues when it ends.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        promise_type& child = h_.promise();
        child.root = parent.promise().root;
        child.continuation = parent;
        child.owner = parent.promise().owner;
        return h_;
    }
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

namespace detail {
// Records a wait on the outermost routine; defined in World.cpp next to the scheduler.
void BeginWait(Routine::promise_type& root, std::coroutine_handle<> leaf, WaitKind kind,
               double seconds, std::function<bool()> until);

struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0.0;
    std::function<bool()> until;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        BeginWait(*h.promise().root, h, kind, seconds, std::move(until));
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits `seconds` of scaled game time.
inline detail::WaitAwaiter wait_seconds(double seconds) {
    return {WaitKind::Seconds, seconds, {}};
}
// Waits `seconds` of real (unscaled) time.
inline detail::WaitAwaiter wait_seconds_realtime(double seconds) {
    return {WaitKind::RealSeconds, seconds, {}};
}
// Waits for the next frame's routine phase.
inline detail::WaitAwaiter next_frame() {
    return {WaitKind::NextFrame, 0.0, {}};
}
// Waits for the end of the current frame (after rendering).
inline detail::WaitAwaiter end_of_frame() {
    return {WaitKind::EndOfFrame, 0.0, {}};
}
// Waits until `pred` returns true (checked once a frame).
inline detail::WaitAwaiter wait_until(std::function<bool()> pred) {
    return {WaitKind::Until, 0.0, std::move(pred)};
}

// A handle to a started routine, for stopping it; stays safe after the routine ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    // True while the routine exists and has not ended or been stopped.
    bool IsRunning() const;
    // Stops the routine if it is still running.
    void Stop() const;

private:
    std::uint64_t id_ = 0;
};

}  // namespace engine
