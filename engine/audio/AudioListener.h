// AudioListener: the ears of the scene, and the switches that act on all sound at once.
//
// The component marks where sound is heard from (the frontend may use its pose later). Its
// static pause and volume act on the current world's sound: a pause holds every source in
// place (they still count as playing) until it is lifted; the volume scales everything heard,
// and each group's volume (music, effects) scales the sources of that group on top of it.
#pragma once

#include "engine/World.h"
#include "engine/audio/AudioSource.h"

namespace engine {

class AudioListener final : public Behaviour {
public:
    // Whether all sound is held.
    static bool pause();
    // Holds (true) or releases every source of the current world.
    static void SetPause(bool paused);
    // The master volume, 0..1.
    static float volume();
    static void SetVolume(float volume);
    // The volume of one group of sources, 0..1.
    static float groupVolume(AudioGroup group);
    static void SetGroupVolume(AudioGroup group, float volume);
};

}  // namespace engine
