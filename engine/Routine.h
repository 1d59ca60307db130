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
// Waiting routines resume in the routine phase (after Update) or the end-of-frame phase. A routine
// started during a frame joins the scheduler after that frame's routine phase, so its first wait
// is checked in the next frame (end_of_frame: at the end of this one). A stopped routine never
// runs again; its frame is freed at the scheduler's next safe point (within a frame).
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
// Done: ran to its end (freed by whoever resumed it). Stopped: waits for the scheduler to free it.
enum class RoutineState : std::uint8_t { Live, Done, Stopped };

namespace detail {
// The scheduler's clock, mirrored from the current world each frame so that awaiters can stamp
// their wait with plain loads (resuming a routine must cost little more than a bare resume).
struct RoutineClock {
    static inline double time = 0.0;
    static inline double unscaledTime = 0.0;
    static inline std::uint32_t endOfFrameWaits = 0;  // waits begun since the last such phase
};
}  // namespace detail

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
        RoutineState state = RoutineState::Live;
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
                if (p.continuation) {
                    p.root->leaf = p.continuation;
                    return p.continuation;
                }
                if (p.state == RoutineState::Live)
                    p.state = RoutineState::Done;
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
        child.root->leaf = h_;
        return h_;
    }
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

namespace detail {

struct FrameAwaiter {
    WaitKind kind;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().root->wait = kind;
        if (kind == WaitKind::EndOfFrame)
            ++RoutineClock::endOfFrameWaits;
    }
    void await_resume() const noexcept {}
};

struct SecondsAwaiter {
    double seconds;
    WaitKind kind;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        Routine::promise_type& root = *h.promise().root;
        root.wait = kind;
        root.wakeAt =
            (kind == WaitKind::Seconds ? RoutineClock::time : RoutineClock::unscaledTime) + seconds;
    }
    void await_resume() const noexcept {}
};

struct UntilAwaiter {
    std::function<bool()> pred;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        Routine::promise_type& root = *h.promise().root;
        root.wait = WaitKind::Until;
        root.until = std::move(pred);
    }
    void await_resume() const noexcept {}
};

}  // namespace detail

// Waits `seconds` of scaled game time.
inline detail::SecondsAwaiter wait_seconds(double seconds) {
    return {seconds, WaitKind::Seconds};
}
// Waits `seconds` of real (unscaled) time.
inline detail::SecondsAwaiter wait_seconds_realtime(double seconds) {
    return {seconds, WaitKind::RealSeconds};
}
// Waits for the next frame's routine phase.
inline detail::FrameAwaiter next_frame() {
    return {WaitKind::NextFrame};
}
// Waits for the end of the current frame (after rendering).
inline detail::FrameAwaiter end_of_frame() {
    return {WaitKind::EndOfFrame};
}
// Waits until `pred` returns true (checked once a frame).
inline detail::UntilAwaiter wait_until(std::function<bool()> pred) {
    return {std::move(pred)};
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
