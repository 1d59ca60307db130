/*
 * Creates the sound objects of a scene: the builders add audio sources and a player component to a
 * game object, then fill the player's clip fields from the sound bank. MakeSource is the shared
 * step for a source on a child object of its own, and the baby's cry and laugh are made with it
 * too. Only the background music's source starts by itself; the others are built silent and wait
 * for a play call.
 */
#include "content/scenes/SceneAudio.h"

#include "content/Build.h"
#include "content/audio/SoundBank.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "game/audio/Item_Sound_Behaviour.h"
#include "game/audio/Main_Audio.h"
#include "game/audio/UI_Sound_Behaviour.h"

namespace content {

engine::AudioSource* MakeSource(engine::Transform* parent, const char* name, Looping loop,
                                const char* clip) {
    auto* s = Build::Object(name, parent).Add<engine::AudioSource>();
    s->playOnAwake = false;
    s->loop = loop == Looping::Loop;
    // Without a clip name the clip stays unset, as for GeneralSource.
    if (clip)
        s->clip = SoundClip(clip);
    return s;
}

game::Main_Audio* BuildMainAudio() {
    Build audio = Build::Object("Main_Audio");
    engine::Transform* a = audio.transform();
    auto* m = audio.Add<game::Main_Audio>();
    m->generalSource = MakeSource(a, "GeneralSource", Looping::Once);
    m->successSound = MakeSource(a, "SuccessSound", Looping::Once, "Success");
    m->homeBGSound = MakeSource(a, "HomeBGSound", Looping::Loop, "HomeAmbience");
    m->brushingSound = MakeSource(a, "BrushingSound", Looping::Loop, "Brushing");
    m->washingSound = MakeSource(a, "WashingSound", Looping::Loop, "Washing");
    m->clockTickingSound = MakeSource(a, "ClockTickingSound", Looping::Loop, "ClockTicking");
    m->pourSound = MakeSource(a, "PourSound", Looping::Loop, "Pouring");
    // These short clips are kept as fields on the player instead of getting a source each.
    m->clickAudio = SoundClip("click");
    m->interactAudio = SoundClip("Interact");
    m->doorOpen = SoundClip("DoorOpen");
    m->doorClose = SoundClip("DoorClose");
    return m;
}

game::BG_Music_Manager* BuildMusicManager(game::BG_All_Audio_Clips track) {
    Build object = Build::Object("BG_Music_Manager");
    auto* source = object.Add<engine::AudioSource>();
    source->loop = true;
    source->group = engine::AudioGroup::Music;
    // Switching the music back on plays the track that was asked for meanwhile.
    source->playOnAwake = true;
    auto* m = object.Add<game::BG_Music_Manager>();
    // Slot 0 holds no clip, so MainMenu is entry 1 and OT_BG entry 4; a track inserted in the
    // middle shifts the later ones.
    m->Bg_clips = {nullptr, SoundClip("MainMenu"), SoundClip("Loading"),
                   SoundClip("HospitalAmbiance"), SoundClip("OT_BG")};
    m->Current_Music_State = track;
    return m;
}

game::Item_Sound_Behaviour* BuildItemSounds() {
    Build object = Build::Object("Item_Sound_Behaviour");
    auto* player = object.Add<game::Item_Sound_Behaviour>();
    player->_Source = object.Add<engine::AudioSource>();
    player->_Source->playOnAwake = false;
    // Value 0 gets no entry, and Warning is the last one included. A sound value added after
    // Warning stays without a clip until this bound moves.
    for (int v = 1; v <= static_cast<int>(game::All_Intrection_Sounds::Warning); ++v) {
        const auto sound = static_cast<game::All_Intrection_Sounds>(v);
        player->All_Sounds.push_back({sound, SoundClip(game::Sound_Name(sound))});
    }
    return player;
}

game::UI_Sound_Behaviour* AddUiSounds(engine::GameObject* object) {
    object->AddComponent<engine::AudioSource>()->playOnAwake = false;
    auto* ui = object->AddComponent<game::UI_Sound_Behaviour>();
    ui->UI_SoundBase_Class.UI_clips = {
        {game::All_UI_Sounds::Tap_Audio, SoundClip("Tap_Audio")},
        {game::All_UI_Sounds::TapFalse_Audio, SoundClip("TapFalse_Audio")}};
    return ui;
}

}  // namespace content
