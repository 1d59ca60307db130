// MixerBackend: the engine's audio events played through SDL2_mixer.
//
// Each source's main clip and one-shots become mixer voices; the backend follows the sources'
// volume and mute, the listener's volume and both kinds of pause every frame (Follow). Voices
// started while the listener is paused start paused. Without an audio device (a headless
// machine, SDL_AUDIODRIVER=none) it stays silent, logging at most one line, so the game runs
// the same either way. Clips are converted to the device format once and kept.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"

struct Mix_Chunk;

namespace engine {
class AudioSystem;
}

namespace frontend {

class MixerBackend final : public engine::AudioBackend {
public:
    // Opens the mixer on SDL's audio device (SDL_INIT_AUDIO must have been tried).
    MixerBackend();
    ~MixerBackend() override;
    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;

    bool open() const { return open_; }
    void Submit(const engine::AudioEvent& event, const engine::AudioSource* source,
                const engine::AudioClip* clip) override;
    // Once a frame: drops finished voices, silences voices of sources that are gone, and
    // applies the current volumes.
    void Follow(const engine::AudioSystem& audio);

    // Voices sounding or held.
    int voiceCount() const { return static_cast<int>(voices_.size()); }
    int pausedVoiceCount() const;

private:
    struct Voice {
        const engine::AudioSource* source;
        int channel;
        bool main;
        float volume;  // before the source's volume (one-shots) or 1 (main)
    };
    struct Converted {
        std::vector<unsigned char> bytes;
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkFor(const engine::AudioClip& clip);
    int Start(const engine::AudioSource* source, const engine::AudioClip* clip, bool loop,
              bool main, float volume);
    void StopVoices(const engine::AudioSource* source, bool mainOnly);
    void Prune();
    float Loudness(const Voice& v, const engine::AudioSource* source) const;

    bool open_ = false;
    int frequency_ = 44100;
    int channels_ = 2;
    float listenerVolume_ = 1.0f;
    std::array<float, engine::kAudioGroupCount> groupVolume_{1.0f, 1.0f};
    bool listenerPaused_ = false;
    std::vector<Voice> voices_;
    std::set<const engine::AudioSource*> pausedSources_;
    std::map<std::string, Converted> chunks_;
};

}  // namespace frontend
