// The routine scheduler and delayed calls of World.
#include <algorithm>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

namespace detail {
void BeginWait(Routine::promise_type& root, std::coroutine_handle<> leaf, WaitKind kind,
               double seconds, std::function<bool()> until) {
    World::Get().BeginWaitOf(root, leaf, kind, seconds, std::move(until));
}
}  // namespace detail

void World::BeginWaitOf(Routine::promise_type& root, std::coroutine_handle<> leaf, WaitKind kind,
                        double seconds, std::function<bool()> until) {
    root.leaf = leaf;
    root.wait = kind;
    // A wait begun during the end-of-frame phase means the next frame's end.
    root.waitFrame = time_.frameCount + (phase_ == Phase::EndOfFrame ? 1 : 0);
    if (kind == WaitKind::Seconds)
        root.wakeAt = time_.time + seconds;
    else if (kind == WaitKind::RealSeconds)
        root.wakeAt = time_.unscaledTime + seconds;
    if (kind == WaitKind::Until)
        root.until = std::move(until);
}

RoutineHandle World::StartRoutine(Behaviour& owner, Routine routine) {
    if (!routine.valid())
        return {};
    if (!owner.gameObject->activeInHierarchy() || owner.IsDestroyed()) {
        LogError("ROUTINE: cannot start a routine on '{}': the object is inactive",
                 owner.gameObject->name);
        return {};
    }
    Routine::Handle h = routine.Release();
    Routine::promise_type& p = h.promise();
    p.owner = &owner;
    p.id = ++nextRoutineId_;
    p.leaf = h;
    p.slot = static_cast<int>(routines_.size());
    routines_.push_back(&p);
    routineIds_.emplace(p.id, &p);
    owner.routines_.push_back(&p);
    const RoutineHandle handle(p.id);
    ResumeRoutine(p);  // runs up to its first wait
    return handle;
}

void World::ResumeRoutine(Routine::promise_type& p) {
    p.running = true;
    p.wait = WaitKind::None;
    p.leaf.resume();
    p.running = false;
    if (p.done || p.stopped)
        FreeRoutine(p);
}

void World::FreeRoutine(Routine::promise_type& p) {
    routines_[static_cast<size_t>(p.slot)] = nullptr;
    ++routineHoles_;
    routineIds_.erase(p.id);
    auto& mine = p.owner->routines_;
    auto it = std::find(mine.begin(), mine.end(), &p);
    if (it != mine.end()) {
        *it = mine.back();
        mine.pop_back();
    }
    Routine::Handle::from_promise(p).destroy();
}

void World::StopRoutine(std::uint64_t id) {
    auto it = routineIds_.find(id);
    if (it == routineIds_.end())
        return;
    Routine::promise_type& p = *it->second;
    if (p.running) {
        p.stopped = true;  // freed when it reaches its next wait
        return;
    }
    FreeRoutine(p);
}

void World::StopRoutinesOf(Behaviour& owner) {
    const std::vector<Routine::promise_type*> mine = owner.routines_;
    for (Routine::promise_type* p : mine)
        StopRoutine(p->id);
}

bool World::IsRoutineRunning(std::uint64_t id) const {
    auto it = routineIds_.find(id);
    return it != routineIds_.end() && !it->second->stopped;
}

void World::RunRoutines() {
    const std::uint64_t frame = time_.frameCount;
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        Routine::promise_type* p = routines_[i];
        if (!p || p->waitFrame >= frame)
            continue;
        bool due = false;
        switch (p->wait) {
            case WaitKind::NextFrame:
                due = true;
                break;
            case WaitKind::Seconds:
                due = time_.time >= p->wakeAt;
                break;
            case WaitKind::RealSeconds:
                due = time_.unscaledTime >= p->wakeAt;
                break;
            case WaitKind::Until:
                due = p->until();
                break;
            case WaitKind::None:
            case WaitKind::EndOfFrame:
                break;
        }
        // The predicate may have stopped this very routine.
        if (due && routines_[i] == p)
            ResumeRoutine(*p);
    }
    if (routineHoles_ == 0)
        return;
    size_t out = 0;
    for (size_t i = 0; i < routines_.size(); ++i) {
        Routine::promise_type* p = routines_[i];
        if (!p)
            continue;
        p->slot = static_cast<int>(out);
        routines_[out++] = p;
    }
    routines_.resize(out);
    routineHoles_ = 0;
}

void World::RunEndOfFrameRoutines() {
    const std::uint64_t frame = time_.frameCount;
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        Routine::promise_type* p = routines_[i];
        if (p && p->wait == WaitKind::EndOfFrame && p->waitFrame <= frame)
            ResumeRoutine(*p);
    }
}

// --------------------------------------------------------------------------------------------
// Delayed calls by name
// --------------------------------------------------------------------------------------------

void World::AddDelayedCall(Behaviour& target, const std::string& method, double delay,
                           double rate) {
    if (target.IsDestroyed())
        return;
    delayed_.push_back({&target, method, time_.time + std::max(0.0, delay), rate, false});
}

void World::CancelDelayedCalls(Behaviour& target, const std::string* method) {
    for (DelayedCall& d : delayed_)
        if (d.target == &target && (!method || d.method == *method))
            d.cancelled = true;
}

bool World::HasDelayedCall(const Behaviour& target, const std::string& method) const {
    for (const DelayedCall& d : delayed_)
        if (d.target == &target && !d.cancelled && d.method == method)
            return true;
    return false;
}

void World::RunDelayedCalls() {
    if (delayed_.empty())
        return;
    // Due calls run in the order of their due times; calls added meanwhile wait a frame.
    std::vector<size_t> due;
    for (size_t i = 0; i < delayed_.size(); ++i)
        if (!delayed_[i].cancelled && time_.time >= delayed_[i].due)
            due.push_back(i);
    std::stable_sort(due.begin(), due.end(),
                     [this](size_t a, size_t b) { return delayed_[a].due < delayed_[b].due; });
    for (size_t i : due) {
        if (delayed_[i].cancelled)
            continue;  // cancelled by an earlier call this frame
        Behaviour* target = delayed_[i].target;
        const std::string method = delayed_[i].method;
        if (delayed_[i].rate > 0.0)
            delayed_[i].due += delayed_[i].rate;
        else
            delayed_[i].cancelled = true;
        if (!target->CallMethod(method)) {
            LogError("ENGINE: '{}' has no method '{}' to invoke", target->gameObject->name, method);
            CancelDelayedCalls(*target, &method);
        }
    }
    delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(),
                                  [](const DelayedCall& d) { return d.cancelled; }),
                   delayed_.end());
}

}  // namespace engine
