// AudioSource: a component that plays clips: one main clip (looped or not) plus one-shots.
//
// The model is time-based and needs no output: Play starts `clip` at 0 and its position
// (`time()`) advances by real (unscaled) seconds times `pitch` each frame; a clip that does not
// loop stops by itself after its length, a looping one wraps. PlayOneShot plays a clip once
// over the main clip without touching it. Only an enabled source on an active object plays:
// switching it off stops everything, and switching it on again starts `clip` afresh when
// `playOnAwake` is set. While the listener is paused (AudioListener) nothing advances but
// sources still count as playing; a source's own Pause holds it and it does not count.
// Every start, stop and pause is reported to the world's AudioSystem.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/World.h"
#include "engine/audio/AudioClip.h"

namespace engine {

// Which of the player's two volume settings a source follows.
enum class AudioGroup : std::uint8_t { Effects, Music };
inline constexpr std::size_t kAudioGroupCount = 2;

class AudioSource final : public Behaviour {
public:
    AudioClipPtr clip;
    bool loop = false;
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // playback speed; 0 or less holds the position
    bool playOnAwake = true;
    bool mute = false;  // plays on (and advances) without being heard
    AudioGroup group = AudioGroup::Effects;

    AudioSource();

    // Starts `clip` from the beginning (again, if it was playing).
    void Play();
    // Stops the clip and the one-shots; the position goes back to 0.
    void Stop();
    // Holds the clip and the one-shots where they are.
    void Pause();
    // Goes on after Pause.
    void UnPause();
    // Plays `oneShot` once at volume * volumeScale, over whatever this source plays.
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1.0f);

    // True while the clip or a one-shot plays (also during the listener's pause, not during
    // this source's own Pause).
    bool isPlaying() const;
    // Position in the clip, seconds.
    float time() const { return time_; }
    // Moves the position in the clip (clamped to its length).
    void SetTime(float seconds);
    // One-shots still sounding.
    size_t oneShotCount() const { return oneShots_.size(); }

    // Switched on: joins the world's sources and starts `clip` if playOnAwake.
    void OnEnable() override;
    // Switched off: stops and leaves the world's sources.
    void OnDisable() override;

    // Internal (AudioSystem): moves everything on by `seconds` of real time.
    void Advance(float seconds);

private:
    struct OneShot {
        AudioClipPtr clip;
        float remaining;  // seconds at pitch 1
    };
    bool CanPlay(const char* what) const;

    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
