// SceneAudio: the sound sources both scenes carry.
//
// Clips stay unset until the sound work synthesises them; every sound operation then skips,
// so scenes play silently but completely.
#pragma once

#include <cstdint>

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace game {
class Main_Audio;
}

namespace content {

enum class Looping : std::uint8_t { Once, Loop };

// A source on a new object under `parent` that waits to be told to play.
engine::AudioSource* MakeSource(engine::Transform* parent, const char* name, Looping loop);
// The story side's sound player with one source per long sound and one for the one-shots.
game::Main_Audio* BuildMainAudio();

}  // namespace content
