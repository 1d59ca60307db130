// AudioBackend: where the audio model's changes go to be heard.
//
// Sources keep the model (what plays, where, how loud); every change that starts or stops
// sound becomes an AudioEvent. The world's AudioSystem records the events (tests and the bot
// read them) and hands each one to the installed backend, if any: the frontend's mixer on
// desktop, nothing headless. A backend starts, stops and pauses its voices from the events and
// may read a source's volume, pitch and mute every frame to follow changes made while playing.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

class AudioClip;
class AudioSource;

enum class AudioEventKind : std::uint8_t {
    Play,             // the source's clip starts from the beginning
    OneShot,          // a clip plays once over whatever the source plays
    Stop,             // everything the source played stops
    Pause,            // the source holds its place
    UnPause,          // the source goes on from where it was held
    ListenerPause,    // every source holds its place (the global pause)
    ListenerUnPause,  // every source goes on
};

struct AudioEvent {
    AudioEventKind kind = AudioEventKind::Play;
    std::string source;   // the source's object name; empty for listener events
    std::string clip;     // the clip started (Play, OneShot); empty otherwise
    double time = 0.0;    // unscaled seconds since the world started
    float volume = 1.0f;  // Play: the source's volume; OneShot: volume times the scale
    bool loop = false;    // Play: whether the clip repeats

    // "Play Radio theme", "OneShot Radio click", "Stop Radio", "ListenerPause": for tests and logs.
    std::string Summary() const;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // One change to play out. `source` is null for listener events; `clip` is the clip started
    // by Play and OneShot (null otherwise). Both outlive the call only as the model keeps them.
    virtual void Submit(const AudioEvent& event, const AudioSource* source,
                        const AudioClip* clip) = 0;
};

}  // namespace engine
