// Pose writing: how sampled clips reach the transforms and objects they animate.
//
// A ClipBinder resolves a clip's paths under a player's object once and keeps the result
// (a path that names nothing is logged once and skipped; Rebind after the hierarchy changes).
// A PoseWriter gathers, for one layer of one player, the values of every clip playing with a
// weight (two while an animator cross-fades), then writes each animated property as the
// weighted average of the clips that animate it. Properties no clip animates are left alone.
// Rotation is animated either by Euler angles (missing axes keep the current ones) or by the
// parts of a quaternion. An active track switches its object to the value of the heaviest
// clip; objects are switched after every transform is written.
#pragma once

#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/animation/AnimationClip.h"

namespace engine {

class ClipBinder {
public:
    struct Targets {
        std::vector<Ref<Transform>> curves;     // one per curve of the clip
        std::vector<Ref<GameObject>> switches;  // one per active track
    };

    // The targets of `clip` under `root`, resolved on first use.
    const Targets& Bind(Transform& root, const AnimationClipPtr& clip);
    // Forgets every resolved path.
    void Clear() { cache_.clear(); }

private:
    std::vector<std::pair<AnimationClipPtr, Targets>> cache_;
};

class PoseWriter {
public:
    // Starts a new pose.
    void Clear();
    // Samples `clip` at `seconds` into it with `weight` (ignored when 0 or less).
    void Add(const AnimationClip& clip, const ClipBinder::Targets& targets, float seconds,
             float weight);
    // Writes the pose gathered since Clear.
    void Apply();

private:
    struct Channel {
        Transform* target;
        AnimatedProperty property;
        float value;
        float weight;
    };
    struct Switch {
        GameObject* object;
        bool on;
        float weight;
    };
    static void Write(Transform& t, const float* sum, const float* weight);

    std::vector<Channel> channels_;
    std::vector<Switch> switches_;
};

}  // namespace engine
