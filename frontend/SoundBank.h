// SoundBank: the game's sounds, synthesised at start-up so the game ships no sound files.
//
// A clip is chosen by what its name says: clicks and taps, pours, sizzling, ticking clocks,
// jingles, failures, doors, engines, horns, and a short music loop for any name with "music",
// "theme" or "track" in it (each name gets its own tune). Any other name gets a soft beep
// pitched from the name, so a missing sound is heard rather than silent. Clips are mono 44.1 kHz
// and the same name always gives the same samples.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace frontend {

// The sound kinds SoundBank knows, one example name each.
std::vector<std::string> SynthClipNames();
// A clip for `name` (cached: asking twice gives the same clip).
engine::AudioClipPtr SynthClip(std::string_view name);

}  // namespace frontend
