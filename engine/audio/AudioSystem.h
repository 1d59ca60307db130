// AudioSystem: the world's audio service: the live sources, the global pause and the log.
//
// Sound runs in real time: sources advance by the frame's unscaled time, so a paused game
// (time scale 0) still plays its music; only the listener's pause (AudioListener::SetPause)
// holds them. Sources advance once per frame in the render phase, as if the frame's sound
// were mixed when the frame is shown. Every event is recorded (oldest first) while
// `recording` is on, and passed to the backend when one is installed.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"

namespace engine {

class AudioSystem final : public EngineSystem {
public:
    // Keep the event log (on by default; a long desktop session may switch it off).
    bool recording = true;
    // The master volume the backend applies on top of every source (AudioListener::volume).
    float listenerVolume = 1.0f;
    // Each group's volume on top of that (AudioListener::groupVolume), by AudioGroup.
    std::array<float, kAudioGroupCount> groupVolume{1.0f, 1.0f};

    // Installs the output (not owned), or nullptr for none (headless).
    void SetBackend(AudioBackend* backend) { backend_ = backend; }
    AudioBackend* backend() const { return backend_; }

    // The events recorded so far, oldest first.
    const std::vector<AudioEvent>& events() const { return events_; }
    // The events' one-line summaries, to compare with a literal.
    std::vector<std::string> EventSummaries() const;
    void ClearEvents() { events_.clear(); }

    bool listenerPaused() const { return listenerPaused_; }
    // Holds (true) or releases every source; a change is reported once.
    void SetListenerPaused(bool paused);

    // The enabled sources on active objects, in the order they were switched on.
    const std::vector<AudioSource*>& sources() const { return sources_; }

    // --- used by AudioSource
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    // Records an event about `source` (null for the listener) and passes it on.
    void Report(AudioEventKind kind, const AudioSource* source, const AudioClip* clip, float volume,
                bool loop);

    // Advances every source by the frame's unscaled time, unless the listener is paused.
    void Render() override;

private:
    AudioBackend* backend_ = nullptr;
    std::vector<AudioEvent> events_;
    std::vector<AudioSource*> sources_;
    bool listenerPaused_ = false;
};

}  // namespace engine
