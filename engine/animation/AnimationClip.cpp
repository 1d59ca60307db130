/*
 * Assembles a clip from property curves, on/off tracks and timed marks through calls that return
 * the clip for chaining. Tracks are unique per path, and per property for curves, while marks stay
 * sorted by time.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <limits>

namespace engine {

// An explicit positive length wins. Otherwise the latest end counts: a curve to 1.0, a track to
// 1.5 and a mark at 2.0 give 2.0. An empty clip gives 0.
float AnimationClip::length() const {
    if (length_ > 0.0f)
        return length_;
    float end = 0.0f;
    for (const CurveBinding& c : curves_)
        end = std::max(end, c.curve.endTime());
    for (const ActiveTrack& t : activeTracks_)
        end = std::max(end, t.curve.endTime());
    for (const AnimationEvent& e : events_)
        end = std::max(end, e.time);
    return end;
}

AnimationClip& AnimationClip::SetCurve(std::string path, AnimatedProperty property,
                                       AnimationCurve curve) {
    for (CurveBinding& c : curves_) {
        if (c.path == path && c.property == property) {
            c.curve = std::move(curve);
            return *this;
        }
    }
    curves_.push_back({std::move(path), property, std::move(curve)});
    return *this;
}

// Stored as 1 or 0 with infinite tangents. The first key for a path creates its track.
AnimationClip& AnimationClip::AddActiveKey(std::string path, float time, bool active) {
    constexpr float kHold = std::numeric_limits<float>::infinity();
    const Keyframe key{time, active ? 1.0f : 0.0f, kHold, kHold};
    for (ActiveTrack& t : activeTracks_) {
        if (t.path == path) {
            t.curve.AddKey(key);
            return *this;
        }
    }
    activeTracks_.push_back({std::move(path), AnimationCurve{key}});
    return *this;
}

// Replaces the whole track, including keys from AddActiveKey.
AnimationClip& AnimationClip::SetActiveTrack(std::string path, AnimationCurve onOff) {
    for (ActiveTrack& t : activeTracks_) {
        if (t.path == path) {
            t.curve = std::move(onOff);
            return *this;
        }
    }
    activeTracks_.push_back({std::move(path), std::move(onOff)});
    return *this;
}

// Inserting at the upper bound keeps marks with equal times in the order they were added: a new
// 1.0 lands after an existing 1.0.
AnimationClip& AnimationClip::AddEvent(AnimationEvent mark) {
    const auto at = std::upper_bound(events_.begin(), events_.end(), mark.time,
                                     [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(mark));
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string functionName, MethodArg argument) {
    return AddEvent(AnimationEvent{time, std::move(functionName), std::move(argument)});
}

}  // namespace engine
