// Animation: the simple clip player (doors, fades, a turning dish).
//
// It holds clips by name, each with its own state (speed, wrap, time), and plays one at a
// time: Play(name) stops the others and starts the clip from 0 unless it is already playing.
// A clip that does not loop plays to its end, keeps its last pose and stops (its time goes
// back to 0); a looping one plays until stopped. Stop rewinds without writing a pose. Marks
// fire as in the Animator. When it is switched on with `playAutomatically`, the default
// `clip` starts from 0; switching it off stops it. It steps in the animation phase by scaled
// time (see AnimationSystem).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/World.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Playhead.h"
#include "engine/animation/PoseWriter.h"

namespace engine {

// One clip of a clip player and how it plays.
class AnimationState {
public:
    float speed = 1.0f;  // 0 or less holds
    WrapMode wrapMode = WrapMode::Default;

    const std::string& name() const { return name_; }
    const AnimationClipPtr& clip() const { return clip_; }
    float length() const { return clip_ ? clip_->length() : 0.0f; }
    bool loops() const {
        return wrapMode == WrapMode::Loop ||
               (wrapMode == WrapMode::Default && clip_ && clip_->loop);
    }
    bool isPlaying() const { return playing_; }
    // Seconds since it started (counting over loops).
    double time() const { return head_.time(); }
    double normalizedTime() const { return head_.NormalizedTime(length()); }
    // Moves to `seconds`; marks at that instant fire with the next step.
    void SetTime(double seconds) { head_.Restart(seconds); }

private:
    friend class Animation;
    std::string name_;
    AnimationClipPtr clip_;
    Playhead head_;
    bool playing_ = false;
};

class Animation final : public Behaviour {
public:
    AnimationClipPtr clip;  // the default clip (added under its own name)
    bool playAutomatically = true;

    Animation();

    // Adds `newClip` under `clipName` (its own name when empty), replacing one of that name.
    void AddClip(AnimationClipPtr newClip, std::string clipName = {});
    void RemoveClip(std::string_view clipName);
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    // The state of a clip, or nullptr.
    AnimationState* GetState(std::string_view clipName);
    const std::vector<std::unique_ptr<AnimationState>>& states() const { return states_; }

    // Plays the default clip; false when there is none.
    bool Play();
    // Plays the clip called `clipName` (from 0 unless it is playing), stopping the others;
    // false (and a log line) when there is none or the player is switched off.
    bool Play(std::string_view clipName);
    // Stops every clip and rewinds it.
    void Stop();
    void Stop(std::string_view clipName);
    bool isPlaying() const;
    bool IsPlaying(std::string_view clipName) const;
    // Sets the speed of the clip called `clipName`; false when there is none.
    bool SetSpeed(std::string_view clipName, float speed);
    // Resolves the clips' paths again (after children were added, renamed or re-parented).
    void Rebind() { binder_.Clear(); }

    // Joins the world's animation system.
    void Awake() override;
    // Switched on: plays the default clip if playAutomatically.
    void OnEnable() override;
    // Switched off: stops.
    void OnDisable() override;

    // Internal (AnimationSystem): moves the playing clip on by `deltaTime` scaled seconds.
    void Step(float deltaTime);

private:
    friend class AnimationSystem;
    void EnsureDefaultClip();
    void PlayNamed(const std::string& clipName);

    std::vector<std::unique_ptr<AnimationState>> states_;
    ClipBinder binder_;
    PoseWriter writer_;
    int slot_ = -1;  // position in the animation system's list
};

}  // namespace engine
