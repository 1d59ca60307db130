/*
 * Builds, edits and samples keyframe curves. The constructors sort keys_, AddKey inserts at the
 * right place and RemoveKey erases without reordering, so the time order that Evaluate's binary
 * search needs holds throughout. The factories differ only in the tangents they give their keys;
 * Evaluate does the rest, with one cubic formula and a separate path for infinite tangents.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) {
    Sort();
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    Sort();
}

// The sort is stable, so keys with equal times stay in the order given, and the last of them
// starts the segment that follows.
void AnimationCurve::Sort() {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    const float span = t1 - t0;
    // Equal tangents at the chord's slope make the cubic a straight line: (0, 0) to (2, 4) gives
    // slope 2. A zero span gets slope 0 instead of a division by zero.
    const float slope = span != 0.0f ? (v1 - v0) / span : 0.0f;
    return AnimationCurve{{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve{{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
    return AnimationCurve{{t0, v, 0.0f, 0.0f}, {t1, v, 0.0f, 0.0f}};
}

AnimationCurve AnimationCurve::Stepped(std::initializer_list<std::pair<float, float>> steps) {
    constexpr float kHold = std::numeric_limits<float>::infinity();
    std::vector<Keyframe> keys;
    keys.reserve(steps.size());
    for (const auto& [t, v] : steps)
        keys.push_back({t, v, kHold, kHold});
    return AnimationCurve(std::move(keys));
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty())
        return 0.0f;
    if (time <= keys_.front().time)
        return keys_.front().value;
    if (time >= keys_.back().time)
        return keys_.back().value;
    // The first key after `time`; there is one before it, since time is inside the keys.
    const auto right = std::upper_bound(keys_.begin(), keys_.end(), time,
                                        [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *right;
    const Keyframe& k0 = *(right - 1);
    const float span = k1.time - k0.time;
    if (span <= 0.0f)
        return k1.value;
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent))
        return k0.value;
    // Tangents are per second while s runs from 0 to 1, so they are scaled by span below. With
    // flat tangents from 0 to 1, s = 0.25 gives h01 = 0.15625, the slow start of an ease.
    const float s = (time - k0.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == key.time) {
        *at = key;
    } else {
        at = keys_.insert(at, key);
    }
    return static_cast<int>(at - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length())
        return;
    keys_.erase(keys_.begin() + index);
}

}  // namespace engine
