// AnimationCurve: a float over time, given by keyframes with tangents.
//
// Between two keys the value follows a cubic Hermite segment shaped by the left key's out
// tangent and the right key's in tangent (slopes in value per second). An infinite tangent on
// either side holds the left key's value up to the right key, which makes on/off tracks. Outside
// the first and last key the curve is clamped to their values; a curve without keys reads 0.
// Keys are kept sorted by time.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1), flat outside.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // An S-shaped ease from (t0, v0) to (t1, v1): flat tangents at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    // The value v from t0 to t1 (and everywhere else).
    static AnimationCurve Constant(float t0, float t1, float v);
    // Holds each (time, value) pair's value until the next one: a step curve.
    static AnimationCurve Stepped(std::initializer_list<std::pair<float, float>> steps);

    // The value at `time`.
    float Evaluate(float time) const;

    // Inserts a key in time order and returns its index (a key at the same time is replaced).
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
    // Removes the key at `index` (ignored when out of range).
    void RemoveKey(int index);

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    bool empty() const { return keys_.empty(); }
    // Time of the first and last key (0 without keys).
    float startTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
    float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

private:
    void Sort();
    std::vector<Keyframe> keys_;
};

}  // namespace engine
