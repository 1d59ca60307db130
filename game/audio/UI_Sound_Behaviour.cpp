/*
 * Plays menu sounds as one-shots, using the enum value as an index into the clip list. The tap
 * handlers go through Play_Sound, which hands the source found in Start to the external-source
 * variant, where the checks are made.
 */
#include "game/audio/UI_Sound_Behaviour.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"

namespace game {

UI_Sound_Behaviour::UI_Sound_Behaviour() {
    Expose("Play_Tap", &UI_Sound_Behaviour::Play_Tap);
    Expose("Play_TapFalse", &UI_Sound_Behaviour::Play_TapFalse);
}

void UI_Sound_Behaviour::Start() {
    UI_SoundBase_Class.Item_Audio_Source = gameObject->GetComponent<engine::AudioSource>();
    if (UI_SoundBase_Class.Item_Audio_Source)
        UI_SoundBase_Class.Item_Audio_Source->playOnAwake = false;
}

void UI_Sound_Behaviour::Play_Sound(All_UI_Sounds sound) {
    Play_Sound_External_Audio_Source(UI_SoundBase_Class.Item_Audio_Source, sound);
}

void UI_Sound_Behaviour::Play_Sound_External_Audio_Source(engine::AudioSource* source,
                                                          All_UI_Sounds sound) {
    // Set before the checks, so it holds the last sound asked for even if nothing played.
    Current_Clip = sound;
    // A negative value becomes a huge size_t, so the one upper-bound test below rejects it too.
    const auto i = static_cast<size_t>(sound);
    const std::vector<All_Audio_Clips_UI>& clips = UI_SoundBase_Class.UI_clips;
    if (source && i < clips.size() && clips[i]._Clip)
        source->PlayOneShot(clips[i]._Clip);
}

void UI_Sound_Behaviour::Play_Tap() {
    Play_Sound(All_UI_Sounds::Tap_Audio);
}

void UI_Sound_Behaviour::Play_TapFalse() {
    Play_Sound(All_UI_Sounds::TapFalse_Audio);
}

}  // namespace game
