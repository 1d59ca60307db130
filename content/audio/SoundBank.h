// SoundBank: every sound the game makes, synthesised the first time it is asked for.
//
// The game ships no recordings: each clip is a small recipe over engine/audio/Synth, named as
// the scene refers to it (the item sound values, the menu taps, the story sounds, the music
// tracks). The scenes hand these clips to their sources; the frontend only plays them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace content {

struct SoundInfo {
    std::string name;
    bool loop;   // made to repeat without a seam
    bool music;  // a background track
};

// Every clip the bank makes, in a fixed order.
const std::vector<SoundInfo>& Sounds();
// The clip called `name` (made once, then shared), or nullptr for a name the bank lacks.
engine::AudioClipPtr SoundClip(std::string_view name);

}  // namespace content
