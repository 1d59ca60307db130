// SceneAudio: the sound players and sources the scenes carry, with the bank's clips set.
//
// Every clip comes from content/audio/SoundBank; these builders only say which clip goes on
// which source, as a scene would set it.
#pragma once

#include <cstdint>

#include "game/audio/BG_Music_Manager.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace game {
class Item_Sound_Behaviour;
class Main_Audio;
class UI_Sound_Behaviour;
}  // namespace game

namespace content {

enum class Looping : std::uint8_t { Once, Loop };

// A source on a new object under `parent` that waits to be told to play, holding the bank's
// clip `clip` when one is named.
engine::AudioSource* MakeSource(engine::Transform* parent, const char* name, Looping loop,
                                const char* clip = nullptr);
// The story side's sound player with one source per long sound and one for the one-shots.
game::Main_Audio* BuildMainAudio();
// The background music manager with every track; it plays `track` when it starts (a copy
// built with a later scene gives way to the one already playing).
game::BG_Music_Manager* BuildMusicManager(game::BG_All_Audio_Clips track);
// The kitchen's item sound player with a clip for every item sound value.
game::Item_Sound_Behaviour* BuildItemSounds();
// The menu's tap player on `object` (with its own source).
game::UI_Sound_Behaviour* AddUiSounds(engine::GameObject* object);

}  // namespace content
