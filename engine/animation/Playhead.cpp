/*
 * Runs a clock through a clip and works out which marks and exit points each step went over.
 * Advance moves the clock and collects marks into the caller's list; FireMarks sends them as
 * messages afterwards, so no game code runs in the middle of a step. Crossed judges the span of
 * the latest Advance, so it must be asked before the next one.
 */
#include "engine/animation/Playhead.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

namespace {

// A step longer than this many passes of a looping clip fires only the last ones.
constexpr double kMaxPassesPerStep = 1000.0;

}  // namespace

void Playhead::Restart(double seconds) {
    time_ = std::max(0.0, seconds);
    previous_ = time_;
    fresh_ = true;
    stepIncludedStart_ = false;
}

void Playhead::Advance(const AnimationClipPtr& clip, bool loop, double delta,
                       std::vector<DueMark>& due) {
    // Set before the early return, so a step that holds leaves an empty span and Crossed answers
    // false. fresh_ stays set until a step really moves.
    previous_ = time_;
    stepIncludedStart_ = false;
    if (!(delta > 0.0))
        return;
    const double from = time_;
    const double to = time_ + delta;
    const bool inclusive = fresh_;
    fresh_ = false;
    stepIncludedStart_ = inclusive;
    time_ = to;
    if (!clip || clip->events().empty())
        return;

    const auto& marks = clip->events();
    const double length = clip->length();
    auto passed = [&](double at) { return (inclusive ? at >= from : at > from) && at <= to; };
    auto offset = [&](const AnimationEvent& e) {
        return std::clamp(static_cast<double>(e.time), 0.0, length);
    };
    // A looping clip of length 0 takes this path too, which avoids dividing by zero below.
    if (!loop || length <= 0.0) {
        for (size_t i = 0; i < marks.size(); ++i)
            if (passed(offset(marks[i])))
                due.push_back({clip, i});
        return;
    }
    // With a 2 s clip, a step from 1.5 to 4.5 visits passes 0 to 2. A mark at 0.5 then falls at
    // 0.5, 2.5 and 4.5, and the last two fire.
    double first = std::floor(from / length);
    const double last = std::floor(to / length);
    if (last - first > kMaxPassesPerStep) {
        Log("ANIM: a step went over {} passes of clip '{}'; only the last marks fire", last - first,
            clip->name);
        first = last - kMaxPassesPerStep;
    }
    for (double pass = first; pass <= last; pass += 1.0)
        for (size_t i = 0; i < marks.size(); ++i)
            if (passed(pass * length + offset(marks[i])))
                due.push_back({clip, i});
}

float Playhead::LocalTime(float length, bool loop) const {
    if (length <= 0.0f)
        return 0.0f;
    if (loop)
        return static_cast<float>(std::fmod(time_, static_cast<double>(length)));
    return static_cast<float>(std::min(time_, static_cast<double>(length)));
}

// Without a length the result is 0 or 1, so a state with no clip can still reach an exit time of
// 1.
double Playhead::Normalize(double seconds, float length) {
    if (length > 0.0f)
        return seconds / length;
    return seconds > 0.0 ? 1.0 : 0.0;
}

bool Playhead::Crossed(double point, float length) const {
    if (time_ == previous_)
        return false;
    // Subtracting the point reduces the question to whether a whole number was passed. With length
    // 2 and point 0.75, a step from 1 to 4 s spans -0.25 to 1.25 and passes 0 and 1; the next
    // step, to 5 s, spans 1.25 to 1.75 and passes none.
    const double from = Normalize(previous_, length) - point;
    const double to = Normalize(time_, length) - point;
    if (to < 0.0)
        return false;
    // Whole numbers k >= 0 in (from, to], or [from, to] right after a start.
    const double below =
        std::max(stepIncludedStart_ ? std::ceil(from) - 1.0 : std::floor(from), -1.0);
    return std::floor(to) > below;
}

void FireMarks(Behaviour& player, const std::vector<DueMark>& due) {
    for (const DueMark& mark : due) {
        // Tested before each mark, since the method called for the previous one may have destroyed
        // or disabled the player.
        if (player.IsDestroyed() || !player.isActiveAndEnabled())
            return;
        const AnimationEvent& e = mark.clip->events()[mark.index];
        if (!player.gameObject->SendMessage(e.functionName, e.argument))
            Log("ANIM: no component of '{}' has '{}' (mark at {}s of clip '{}')", player.name(),
                e.functionName, e.time, mark.clip->name);
    }
}

}  // namespace engine
