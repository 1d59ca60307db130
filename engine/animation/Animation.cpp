/*
 * Plays named clips on an object, at most one at a time, and fires their marks. Play only flags a
 * state as playing and rewinds its head; the movement happens in Step, which finds the flagged
 * state, advances it, writes the pose and then fires the marks that came due. OnEnable registers
 * the player with AnimationSystem and OnDisable stops and unregisters it.
 */
#include "engine/animation/Animation.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/animation/AnimationSystem.h"

namespace engine {

// Exposed by name for calls such as World's delayed ones. The cast picks the Stop overload without
// arguments.
Animation::Animation() {
    Expose("Play", &Animation::PlayNamed);
    Expose("Stop", static_cast<void (Animation::*)()>(&Animation::Stop));
}

void Animation::PlayNamed(const std::string& clipName) {
    if (clipName.empty())
        Play();
    else
        Play(clipName);
}

// Replacing a clip reuses its state object, so speed, wrapMode and pointers from GetState survive,
// but playback stops and rewinds. Refusing null here lets Step dereference a playing state's clip.
void Animation::AddClip(AnimationClipPtr newClip, std::string clipName) {
    if (!newClip) {
        Log("ANIM: AddClip on '{}' without a clip", name());
        return;
    }
    if (clipName.empty())
        clipName = newClip->name;
    AnimationState* state = GetState(clipName);
    if (!state) {
        states_.push_back(std::make_unique<AnimationState>());
        state = states_.back().get();
        state->name_ = std::move(clipName);
    }
    state->clip_ = std::move(newClip);
    state->playing_ = false;
    state->head_.Restart();
}

// Destroys the state, so pointers obtained from GetState dangle. A removed default clip is added
// again by the next Play.
void Animation::RemoveClip(std::string_view clipName) {
    states_.erase(std::remove_if(states_.begin(), states_.end(),
                                 [&](const auto& s) { return s->name_ == clipName; }),
                  states_.end());
}

AnimationState* Animation::GetState(std::string_view clipName) {
    for (const auto& s : states_)
        if (s->name_ == clipName)
            return s.get();
    return nullptr;
}

void Animation::EnsureDefaultClip() {
    if (clip && !GetState(clip->name))
        AddClip(clip);
}

bool Animation::Play() {
    EnsureDefaultClip();
    if (!clip) {
        Log("ANIM: '{}' has no default clip to play", name());
        return false;
    }
    return Play(clip->name);
}

bool Animation::Play(std::string_view clipName) {
    if (!isActiveAndEnabled()) {
        Log("ANIM: '{}' is switched off; Play('{}') ignored", name(), clipName);
        return false;
    }
    EnsureDefaultClip();
    AnimationState* state = GetState(clipName);
    if (!state) {
        Log("ANIM: '{}' has no clip '{}'", name(), clipName);
        return false;
    }
    for (const auto& s : states_) {
        if (s.get() != state && s->playing_) {
            s->playing_ = false;
            s->head_.Restart();
        }
    }
    // A clip already at 0.4 s carries on from there. A stopped one is rewound, so SetTime must
    // come after Play to have effect.
    if (!state->playing_) {
        state->playing_ = true;
        state->head_.Restart();
    }
    return true;
}

void Animation::Stop() {
    for (const auto& s : states_) {
        s->playing_ = false;
        s->head_.Restart();
    }
}

void Animation::Stop(std::string_view clipName) {
    if (AnimationState* s = GetState(clipName)) {
        s->playing_ = false;
        s->head_.Restart();
    }
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->playing_; });
}

bool Animation::IsPlaying(std::string_view clipName) const {
    for (const auto& s : states_)
        if (s->name_ == clipName)
            return s->playing_;
    return false;
}

bool Animation::SetSpeed(std::string_view clipName, float speed) {
    AnimationState* s = GetState(clipName);
    if (!s) {
        Log("ANIM: '{}' has no clip '{}' to set the speed of", name(), clipName);
        return false;
    }
    s->speed = speed;
    return true;
}

void Animation::Awake() {
    World::Get().Service<AnimationSystem>();
    EnsureDefaultClip();
}

// Paths are resolved afresh because children may have changed while the player was off.
void Animation::OnEnable() {
    binder_.Clear();
    World::Get().Service<AnimationSystem>().Register(*this);
    if (playAutomatically && clip)
        Play();
}

// The service may already be gone, so it is looked up and tested.
void Animation::OnDisable() {
    Stop();
    if (AnimationSystem* system = World::Get().FindService<AnimationSystem>())
        system->Unregister(*this);
}

void Animation::Step(float deltaTime) {
    auto it =
        std::find_if(states_.begin(), states_.end(), [](const auto& s) { return s->playing_; });
    if (it == states_.end())
        return;
    AnimationState& state = **it;
    // Hold the clip: a mark may remove or replace this state.
    const AnimationClipPtr playing = state.clip_;
    const float length = state.length();
    const bool loop = state.loops();
    std::vector<DueMark> due;
    // Negative speeds count as 0 and hold the clip. A step of 0.02 s at speed 2 advances 0.04 s.
    state.head_.Advance(playing, loop, static_cast<double>(deltaTime) * std::max(state.speed, 0.0f),
                        due);
    // Read before the rewind below, otherwise a finished clip would be posed at its start instead
    // of its end.
    const float local = state.head_.LocalTime(length, loop);
    const bool ended = !loop && state.head_.time() >= length;
    // Stopped before the marks fire, so a mark that plays this clip again starts it from 0 and is
    // not undone.
    if (ended) {
        state.playing_ = false;
        state.head_.Restart();
    }
    writer_.Clear();
    writer_.Add(*playing, binder_.Bind(*transform, playing), local, 1.0f);
    writer_.Apply();
    // Marks come last because their handlers may destroy `state`. If the player is off by now, the
    // due marks are dropped.
    if (isActiveAndEnabled())
        FireMarks(*this, due);
}

}  // namespace engine
