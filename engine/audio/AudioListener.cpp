/*
 * Forwards the static listener calls to the current world's AudioSystem, which holds the state.
 * Reads use FindService and fall back to "not paused" and full volume when it gives null. Writes
 * use Service, and volumes are clamped to 0..1 before they are stored.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"

namespace engine {

bool AudioListener::pause() {
    const AudioSystem* audio = World::Get().FindService<AudioSystem>();
    return audio && audio->listenerPaused();
}

void AudioListener::SetPause(bool paused) {
    World::Get().Service<AudioSystem>().SetListenerPaused(paused);
}

float AudioListener::volume() {
    const AudioSystem* audio = World::Get().FindService<AudioSystem>();
    return audio ? audio->listenerVolume : 1.0f;
}

void AudioListener::SetVolume(float volume) {
    World::Get().Service<AudioSystem>().listenerVolume = std::clamp(volume, 0.0f, 1.0f);
}

float AudioListener::groupVolume(AudioGroup group) {
    const AudioSystem* audio = World::Get().FindService<AudioSystem>();
    return audio ? audio->groupVolume[static_cast<std::size_t>(group)] : 1.0f;
}

void AudioListener::SetGroupVolume(AudioGroup group, float volume) {
    // The enum value is the array index, so each AudioGroup needs its own slot.
    World::Get().Service<AudioSystem>().groupVolume[static_cast<std::size_t>(group)] =
        std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine
