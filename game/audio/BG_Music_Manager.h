// BG_Music_Manager: the background track, one for the whole run.
//
// The first manager to wake keeps its object across scene loads; a copy that comes with a
// later scene destroys itself, so the track playing goes on through a load. The menu and the
// kitchen ask it for a track by value; slot i of Bg_clips is the clip of value i (slot 0, None,
// is a placeholder). The music on/off preference switches this object's audio source: while it
// is off a requested track is only set on the source, and switching the source back on plays
// it. Nothing else is silenced.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class AudioSource;
}

namespace game {

enum class BG_All_Audio_Clips : int {
    None = 0,
    MainMenu = 1,
    Loading = 2,
    HospitalAmbiance = 3,
    OT_BG = 4,
};

class BG_Music_Manager final : public engine::Behaviour {
public:
    static bool instantiated;
    static bool IsPersistent;
    bool destroying = false;  // a copy that destroys itself
    BG_All_Audio_Clips Current_Music_State = BG_All_Audio_Clips::None;
    std::vector<engine::AudioClipPtr> Bg_clips;  // by track value; slot 0 unused
    engine::Ref<BG_Music_Manager> _CurrentInstance;

    // The surviving manager: found in the scene, else made from the "BG_Music_Manager"
    // template, else on a new bare object; nullptr (logged) if even that fails.
    static BG_Music_Manager* Instance();

    // Keeps the first manager across loads; destroys a later copy.
    void Awake() override;
    // Plays the track set in the scene.
    void Start() override;

    // Switches the track (None stops it); asking for the playing track starts it again.
    void Update_Music(BG_All_Audio_Clips track);
    // Plays the track's clip once over the music, on this object's source.
    void Play_one_Shot(BG_All_Audio_Clips track);
    // Plays `clip` once on the surviving manager's source.
    void Play_one_shot_by_Clip(engine::AudioClipPtr clip);

    // The audio source on this object (the music), or nullptr.
    engine::AudioSource* Source() const;

    // The stored music preference: true for "Sound_ON" ("Sound_ON" is stored when missing).
    static bool Stored_Music_State();
    // The menu's sound toggle: stores "Sound_ON" / "Sound_OFF" and switches the surviving
    // manager's source on or off. Only the music follows it.
    static void Apply_Music_State(bool on);

private:
    static engine::Ref<BG_Music_Manager> instance;
};

}  // namespace game
