// AnimationClip: shared, read-only animation data that players sample.
//
// A clip is a plain object, built once by content and shared (AnimationClipPtr) by every
// animator and clip player that plays it. It holds:
//   - curves bound to a transform by a path relative to the player's object ("" is the object
//     itself, "Arm/Hand" a grandchild) and a property: a local position, Euler angle (degrees),
//     rotation (quaternion part) or scale axis;
//   - active tracks: a path and a step curve, the object is on while the value is 0.5 or more;
//   - marks (AnimationEvent): at a time, call a method by name, with an argument, on the
//     components of the player's own object.
// Its length is the one set, or else the time of its last key or mark. A looping clip wraps
// at its length; one that does not loop holds its last pose.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/animation/AnimationCurve.h"

namespace engine {

enum class AnimatedProperty : std::uint8_t {
    PositionX,
    PositionY,
    PositionZ,
    EulerX,
    EulerY,
    EulerZ,
    RotationX,
    RotationY,
    RotationZ,
    RotationW,
    ScaleX,
    ScaleY,
    ScaleZ,
};
inline constexpr int kAnimatedPropertyCount = 13;

struct CurveBinding {
    std::string path;
    AnimatedProperty property;
    AnimationCurve curve;
};

struct ActiveTrack {
    std::string path;
    AnimationCurve curve;  // on while >= 0.5
};

// A timed mark: `functionName` is called with `argument` when playback passes `time`.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    MethodArg argument;
};

class AnimationClip {
public:
    std::string name;
    bool loop = false;

    AnimationClip() = default;
    explicit AnimationClip(std::string clipName, bool looping = false)
        : name(std::move(clipName)), loop(looping) {}

    // Seconds of one pass: the length set, or else the time of the last key or mark.
    float length() const;
    // Fixes the length (0 or less goes back to the keys' length).
    void SetLength(float seconds) { length_ = seconds; }

    // Animates `property` of the transform at `path` (replacing a curve on the same pair).
    AnimationClip& SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve);
    // Adds a key to the active track of `path`: from `time` on, the object is on or off.
    AnimationClip& AddActiveKey(std::string path, float time, bool active);
    // Sets the whole active track of `path`.
    AnimationClip& SetActiveTrack(std::string path, AnimationCurve onOff);
    // Adds a mark; marks are kept in time order (equal times in the order added).
    AnimationClip& AddEvent(AnimationEvent mark);
    AnimationClip& AddEvent(float time, std::string functionName, MethodArg argument = {});

    const std::vector<CurveBinding>& curves() const { return curves_; }
    const std::vector<ActiveTrack>& activeTracks() const { return activeTracks_; }
    const std::vector<AnimationEvent>& events() const { return events_; }

private:
    float length_ = 0.0f;
    std::vector<CurveBinding> curves_;
    std::vector<ActiveTrack> activeTracks_;
    std::vector<AnimationEvent> events_;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine
