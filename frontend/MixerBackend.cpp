/*
 * Turns audio events into SDL_mixer channels and keeps a list of the voices it started. Submit
 * starts, stops, pauses or resumes voices as events arrive, while Follow, run once a frame,
 * refreshes the volumes and drops voices that ended or lost their source. ChunkFor converts a clip
 * on first use, and later plays share the result. Listener pause and source pause are tracked
 * separately, and a voice is resumed only when neither holds it. Without an open device no voice
 * is ever created, but the listener's state is still recorded.
 */
#include "frontend/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

namespace frontend {
namespace {

constexpr int kVoices = 32;

// Maps 0..1 to the mixer's 0..128 and clamps anything outside, so 0.2 becomes 25.6 and rounds to
// 26.
int MixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

MixerBackend::MixerBackend() {
    // Without SDL audio the session has already said why (one line); stay silent.
    if (!(SDL_WasInit(SDL_INIT_AUDIO) & SDL_INIT_AUDIO))
        return;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        engine::Log("AUDIO: no audio device ({}); sound is off", Mix_GetError());
        return;
    }
    Uint16 format = 0;
    // The device may run at another rate or channel count than requested; ChunkFor resamples to
    // the values read here.
    Mix_QuerySpec(&frequency_, &format, &channels_);
    Mix_AllocateChannels(kVoices);
    open_ = true;
    engine::Log("AUDIO: mixer open ({} Hz, {} channels)", frequency_, channels_);
}

MixerBackend::~MixerBackend() {
    if (!open_)
        return;
    // Playback stops before the chunks go. Mix_FreeChunk releases only the chunk header, as the
    // sample bytes belong to chunks_ and are freed after this body has run.
    Mix_HaltChannel(-1);
    for (auto& [name, c] : chunks_)
        Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
}

Mix_Chunk* MixerBackend::ChunkFor(const engine::AudioClip& clip) {
    // Clips are immutable and named; the length tells apart two clips that share a name.
    const std::string key = clip.name + "#" + std::to_string(clip.samples.size()) + "@" +
                            std::to_string(clip.frequency);
    if (auto it = chunks_.find(key); it != chunks_.end())
        return it->second.chunk;
    const int inFrames = clip.samplesPerChannel();
    const int inChannels = std::max(1, clip.channels);
    // Input frames per output frame. A 22050 Hz clip on a 44100 Hz device has step 0.5, so 100
    // frames become 200 and output frame 3 reads position 1.5, halfway between frames 1 and 2.
    const double step = static_cast<double>(clip.frequency) / frequency_;
    const auto outFrames =
        static_cast<int>(std::floor(static_cast<double>(inFrames) / std::max(step, 1e-6)));
    std::vector<std::int16_t> pcm(static_cast<size_t>(outFrames) * static_cast<size_t>(channels_));
    for (int f = 0; f < outFrames; ++f) {
        const double at = f * step;
        const int i0 = std::min(static_cast<int>(at), inFrames - 1);
        // At the end of the clip both indices stop at the last frame, which is held instead of
        // reading past the samples.
        const int i1 = std::min(i0 + 1, inFrames - 1);
        const auto frac = static_cast<float>(at - i0);
        for (int c = 0; c < channels_; ++c) {
            // A mono clip feeds its one channel to each output channel; clip channels beyond the
            // device's count are dropped.
            const int src = std::min(c, inChannels - 1);
            const float a = clip.samples[static_cast<size_t>(i0 * inChannels + src)];
            const float b = clip.samples[static_cast<size_t>(i1 * inChannels + src)];
            const float v = std::clamp(a + (b - a) * frac, -1.0f, 1.0f);
            pcm[static_cast<size_t>(f * channels_ + c)] = static_cast<std::int16_t>(v * 32767.0f);
        }
    }
    Converted& conv = chunks_[key];
    conv.bytes.resize(pcm.size() * sizeof(std::int16_t));
    if (!conv.bytes.empty())
        std::memcpy(conv.bytes.data(), pcm.data(), conv.bytes.size());
    // The chunk points into conv.bytes without copying, so the bytes must not be resized or freed
    // while it exists. Map nodes don't move, so adding clips leaves them in place.
    conv.chunk = Mix_QuickLoad_RAW(conv.bytes.data(), static_cast<Uint32>(conv.bytes.size()));
    return conv.chunk;
}

// A one-shot's volume already holds its source's volume at the time of the shot; the main clip
// follows the source's volume as it changes.
float MixerBackend::Loudness(const Voice& v, const engine::AudioSource* source) const {
    // The source is passed separately from v.source so that Follow can hand in one it has found
    // alive. With none, a voice is not muted and counts as Effects.
    if (source && source->mute)
        return 0.0f;
    const float own = v.main ? (source ? source->volume : 1.0f) : v.volume;
    const engine::AudioGroup group = source ? source->group : engine::AudioGroup::Effects;
    return own * listenerVolume_ * groupVolume_[static_cast<std::size_t>(group)];
}

// Mix_Playing also reports paused channels as playing, so held voices survive this.
void MixerBackend::Prune() {
    std::erase_if(voices_, [](const Voice& v) { return Mix_Playing(v.channel) == 0; });
}

int MixerBackend::Start(const engine::AudioSource* source, const engine::AudioClip* clip, bool loop,
                        bool main, float volume) {
    if (!clip || clip->samples.empty())
        return -1;
    // The mixer reuses the channel numbers of finished sounds, so stale entries must go first;
    // otherwise an old voice could change or halt the new sound.
    Prune();
    Mix_Chunk* chunk = ChunkFor(*clip);
    if (!chunk)
        return -1;
    // Takes any free channel. When all kVoices are busy this fails and the sound is dropped.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0)
        return -1;
    if (listenerPaused_ || pausedSources_.count(source))
        Mix_Pause(channel);
    voices_.push_back({source, channel, main, volume});
    Mix_Volume(channel, MixVolume(Loudness(voices_.back(), source)));
    return channel;
}

// With mainOnly the source's one-shots keep sounding: Play uses that to restart the main clip,
// while Stop silences everything.
void MixerBackend::StopVoices(const engine::AudioSource* source, bool mainOnly) {
    std::erase_if(voices_, [&](const Voice& v) {
        if (v.source != source || (mainOnly && !v.main))
            return false;
        Mix_HaltChannel(v.channel);
        return true;
    });
}

void MixerBackend::Submit(const engine::AudioEvent& event, const engine::AudioSource* source,
                          const engine::AudioClip* clip) {
    using Kind = engine::AudioEventKind;
    // Recorded before the check for an open device, so the flag follows the listener either way.
    if (event.kind == Kind::ListenerPause)
        listenerPaused_ = true;
    if (event.kind == Kind::ListenerUnPause)
        listenerPaused_ = false;
    if (!open_)
        return;
    switch (event.kind) {
        case Kind::Play:
            StopVoices(source, true);
            // Must come before Start, which would pause the new voice if the source were still in
            // the set.
            pausedSources_.erase(source);
            Start(source, clip, event.loop, true, 1.0f);
            break;
        case Kind::OneShot:
            Start(source, clip, false, false, event.volume);
            break;
        case Kind::Stop:
            StopVoices(source, false);
            pausedSources_.erase(source);
            break;
        case Kind::Pause:
            // Remembered even if the source has no voices, so a one-shot fired during the pause
            // starts held.
            pausedSources_.insert(source);
            for (const Voice& v : voices_)
                if (v.source == source)
                    Mix_Pause(v.channel);
            break;
        case Kind::UnPause:
            pausedSources_.erase(source);
            // While the listener is paused only the source's mark is cleared; ListenerUnPause
            // resumes its voices later.
            if (!listenerPaused_)
                for (const Voice& v : voices_)
                    if (v.source == source)
                        Mix_Resume(v.channel);
            break;
        case Kind::ListenerPause:
            for (const Voice& v : voices_)
                Mix_Pause(v.channel);
            break;
        case Kind::ListenerUnPause:
            for (const Voice& v : voices_)
                if (!pausedSources_.count(v.source))
                    Mix_Resume(v.channel);
            break;
    }
}

void MixerBackend::Follow(const engine::AudioSystem& audio) {
    // Start reads these as well, so a voice begun between two calls uses the volumes of the last
    // one.
    listenerVolume_ = audio.listenerVolume;
    groupVolume_ = audio.groupVolume;
    if (!open_)
        return;
    Prune();
    const std::vector<engine::AudioSource*>& live = audio.sources();
    std::erase_if(voices_, [&](const Voice& v) {
        // Compares addresses only, because v.source may point to a destroyed source; Loudness gets
        // the pointer from the live list.
        auto it = std::find(live.begin(), live.end(), v.source);
        if (it == live.end()) {
            Mix_HaltChannel(v.channel);
            return true;
        }
        Mix_Volume(v.channel, MixVolume(Loudness(v, *it)));
        return false;
    });
}

// Asks the mixer, so voices held by either kind of pause are counted.
int MixerBackend::pausedVoiceCount() const {
    return static_cast<int>(std::count_if(
        voices_.begin(), voices_.end(), [](const Voice& v) { return Mix_Paused(v.channel) != 0; }));
}

}  // namespace frontend
