/*
 * Models playback as timers: a position for the main clip and a remaining time for each one-shot.
 * OnEnable registers the source, AudioSystem's Render then moves the timers through Advance, and
 * OnDisable stops and unregisters it. The control methods change the flags first and report to the
 * AudioSystem after. A clip that runs out inside Advance just clears its state, with no event.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

namespace {

AudioSystem& Audio() {
    return World::Get().Service<AudioSystem>();
}

}  // namespace

AudioSource::AudioSource() {
    Expose("Play", &AudioSource::Play);
    Expose("Stop", &AudioSource::Stop);
    Expose("Pause", &AudioSource::Pause);
    Expose("UnPause", &AudioSource::UnPause);
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled())
        return true;
    Log("AUDIO: '{}' is switched off; {} ignored", name(), what);
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("Play"))
        return;
    if (!clip) {
        Log("AUDIO: '{}' has no clip to play", name());
        return;
    }
    playing_ = true;
    paused_ = false;
    time_ = 0.0f;
    Audio().Report(AudioEventKind::Play, this, clip.get(), volume, loop);
}

void AudioSource::Stop() {
    // Read before the state is cleared, so stopping a source that holds nothing, as OnDisable may
    // do, reports no event. A paused clip still counts here, because Pause leaves playing_ set.
    const bool sounding = playing_ || !oneShots_.empty();
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
    oneShots_.clear();
    if (sounding)
        Audio().Report(AudioEventKind::Stop, this, nullptr, volume, loop);
}

void AudioSource::Pause() {
    if (paused_ || (!playing_ && oneShots_.empty()))
        return;
    paused_ = true;
    Audio().Report(AudioEventKind::Pause, this, nullptr, volume, loop);
}

void AudioSource::UnPause() {
    if (!paused_)
        return;
    paused_ = false;
    Audio().Report(AudioEventKind::UnPause, this, nullptr, volume, loop);
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
    if (!CanPlay("PlayOneShot"))
        return;
    if (!oneShot) {
        Log("AUDIO: PlayOneShot on '{}' without a clip", name());
        return;
    }
    // Taken before the move empties `oneShot`; it stays valid for the report because the new list
    // entry keeps the clip alive.
    const AudioClip* raw = oneShot.get();
    oneShots_.push_back({std::move(oneShot), raw->length()});
    Audio().Report(AudioEventKind::OneShot, this, raw, volume * volumeScale, false);
}

bool AudioSource::isPlaying() const {
    return !paused_ && (playing_ || !oneShots_.empty());
}

void AudioSource::SetTime(float seconds) {
    const float length = clip ? clip->length() : 0.0f;
    time_ = std::clamp(seconds, 0.0f, length);
}

void AudioSource::OnEnable() {
    Audio().Register(*this);
    if (playOnAwake && clip)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
    if (AudioSystem* audio = World::Get().FindService<AudioSystem>())
        audio->Unregister(*this);
}

void AudioSource::Advance(float seconds) {
    if (paused_ || pitch <= 0.0f)
        return;
    const float step = seconds * pitch;
    if (playing_) {
        const float length = clip ? clip->length() : 0.0f;
        time_ += step;
        if (time_ >= length) {
            // A looping clip of zero length ends like any other, since fmod by zero would make the
            // position NaN.
            if (loop && length > 0.0f) {
                // Keeps the overshoot, even across several loops: 4.5 s in a 2 s clip wraps to 0.5
                // s.
                time_ = std::fmod(time_, length);
            } else {
                playing_ = false;
                time_ = 0.0f;
            }
        }
    }
    // `remaining` counts clip seconds, so the step includes pitch: at pitch 2 a 1 s one-shot ends
    // after 0.5 s.
    for (OneShot& s : oneShots_)
        s.remaining -= step;
    std::erase_if(oneShots_, [](const OneShot& s) { return s.remaining <= 0.0f; });
}

}  // namespace engine
