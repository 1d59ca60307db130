// The routine scheduler and delayed calls of World.
#include <algorithm>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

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
    newRoutines_.push_back(&p);
    routineIds_.emplace(p.id, &p);
    owner.routines_.push_back(&p);
    const RoutineHandle handle(p.id);
    ResumeRoutine(p);  // runs up to its first wait
    return handle;
}

void World::ResumeRoutine(Routine::promise_type& p) {
    p.leaf.resume();
    if (p.state == RoutineState::Done)
        FreeRoutine(p);
}

bool World::IsDue(const Routine::promise_type& p) const {
    switch (p.wait) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Seconds:
            return time_.time >= p.wakeAt;
        case WaitKind::RealSeconds:
            return time_.unscaledTime >= p.wakeAt;
        case WaitKind::Until:
            return p.until();
        case WaitKind::None:
        case WaitKind::EndOfFrame:
            break;
    }
    return false;
}

void World::Unlink(Routine::promise_type& p) {
    routineIds_.erase(p.id);
    auto& mine = p.owner->routines_;
    auto it = std::find(mine.begin(), mine.end(), &p);
    if (it != mine.end()) {
        *it = mine.back();
        mine.pop_back();
    }
}

void World::FreeRoutine(Routine::promise_type& p) {
    // Only for a routine that ran to its end and is suspended at its final point.
    Unlink(p);
    if (p.slot >= 0) {
        routines_[static_cast<size_t>(p.slot)] = nullptr;
        ++routineHoles_;
    } else {
        std::erase(newRoutines_, &p);
    }
    Routine::Handle::from_promise(p).destroy();
}

void World::StopRoutine(std::uint64_t id) {
    auto it = routineIds_.find(id);
    if (it == routineIds_.end())
        return;
    Routine::promise_type& p = *it->second;
    // It may be running right now (stopping itself, or its owner switched off from inside it),
    // so it is only marked here and freed once nothing can be inside it.
    Unlink(p);
    p.state = RoutineState::Stopped;
    p.wait = WaitKind::None;
    stoppedRoutines_.push_back(&p);
}

void World::StopRoutinesOf(Behaviour& owner) {
    while (!owner.routines_.empty())
        StopRoutine(owner.routines_.back()->id);
}

bool World::IsRoutineRunning(std::uint64_t id) const {
    return routineIds_.count(id) != 0;
}

void World::AdmitNewRoutines() {
    for (Routine::promise_type* p : newRoutines_) {
        p->slot = static_cast<int>(routines_.size());
        routines_.push_back(p);
    }
    newRoutines_.clear();
}

void World::FreeStoppedRoutines() {
    for (Routine::promise_type* p : stoppedRoutines_) {
        if (p->slot >= 0) {
            routines_[static_cast<size_t>(p->slot)] = nullptr;
            ++routineHoles_;
        } else {
            std::erase(newRoutines_, p);
        }
        Routine::Handle::from_promise(*p).destroy();
    }
    stoppedRoutines_.clear();
}

void World::RunRoutines() {
    // The hot path: most routines wait for the next frame, so that case is tested first and
    // resumed inline; every other wait goes through IsDue. Routines started meanwhile wait in
    // newRoutines_ and are not visited before the next frame.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        Routine::promise_type* p = routines_[i];
        if (!p)
            continue;
        if (p->wait != WaitKind::NextFrame && (!IsDue(*p) || p->state != RoutineState::Live))
            continue;  // not due, or its predicate stopped it
        p->leaf.resume();
        if (p->state == RoutineState::Done)
            FreeRoutine(*p);
    }
    FreeStoppedRoutines();
    AdmitNewRoutines();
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
    if (detail::RoutineClock::endOfFrameWaits == 0)
        return;
    detail::RoutineClock::endOfFrameWaits = 0;  // waits begun during this pass count again
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        Routine::promise_type* p = routines_[i];
        if (p && p->wait == WaitKind::EndOfFrame)
            ResumeRoutine(*p);
    }
    FreeStoppedRoutines();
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
