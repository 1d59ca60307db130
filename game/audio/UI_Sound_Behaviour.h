// UI_Sound_Behaviour: the menu's button taps.
//
// Lives on the menu canvas next to its audio source. Clips are listed by position: entry i is
// the clip of the All_UI_Sounds value i.
#pragma once

#include <vector>

#include "engine/World.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class AudioSource;
}

namespace game {

enum class All_UI_Sounds : int {
    Tap_Audio = 0,
    TapFalse_Audio = 1,
};

struct All_Audio_Clips_UI {
    All_UI_Sounds _sound = All_UI_Sounds::Tap_Audio;  // not consulted: the position counts
    engine::AudioClipPtr _Clip;
};

struct Sound_Base_Class_UI {
    engine::AudioSource* Item_Audio_Source = nullptr;  // the source on the object, at Start
    std::vector<All_Audio_Clips_UI> UI_clips;
    bool Do_Loop = false;  // not consulted
};

class UI_Sound_Behaviour final : public engine::Behaviour {
public:
    All_UI_Sounds Current_Clip = All_UI_Sounds::Tap_Audio;
    Sound_Base_Class_UI UI_SoundBase_Class;

    UI_Sound_Behaviour();

    // Takes the audio source on this object, which then waits to be told to play.
    void Start() override;

    // Plays the sound's clip once on this object's source.
    void Play_Sound(All_UI_Sounds sound);
    // ... on `source` instead.
    void Play_Sound_External_Audio_Source(engine::AudioSource* source, All_UI_Sounds sound);

    // For button bindings: Play_Sound(Tap_Audio) and Play_Sound(TapFalse_Audio).
    void Play_Tap();
    void Play_TapFalse();
};

}  // namespace game
