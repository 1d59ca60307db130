// Main_Audio: the story side's sounds, one operation per sound.
//
// One lives in the gameplay scene with every source and clip set there. The short sounds
// (click, interaction, doors) are one-shots on generalSource; the long ones (ambience, success
// jingle, brushing, water, clock, pouring) each have their own source that these operations
// start and stop. Any source or clip left unset makes its operation do nothing, so a scene
// without, say, a pouring sound still plays.
#pragma once

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class AudioSource;
}

namespace game {

class Main_Audio final : public engine::Behaviour {
public:
    engine::AudioSource* generalSource = nullptr;  // plays the one-shot clips
    engine::AudioSource* successSound = nullptr;
    engine::AudioSource* homeBGSound = nullptr;  // home and hotel ambience
    engine::AudioSource* brushingSound = nullptr;
    engine::AudioSource* washingSound = nullptr;
    engine::AudioSource* clockTickingSound = nullptr;
    engine::AudioSource* pourSound = nullptr;
    engine::AudioClipPtr clickAudio;
    engine::AudioClipPtr interactAudio;
    engine::AudioClipPtr doorOpen;
    engine::AudioClipPtr doorClose;

    Main_Audio();

    // The cached one, else the first active Main_Audio of the loaded scenes, else nullptr.
    static Main_Audio* Instance();

    // One-shots on generalSource.
    void ClickButtonSound();
    void InteractObjSound();
    void doorOpenSound();
    void doorCloseSound();

    // Starts or stops the matching source.
    void successSoundPlay();
    void HomeBGPlay();
    void HomeBGStop();
    void teethBrushingPlay();
    void teethBrushingStop();
    void washingSoundPlay();
    void washingSoundStop();
    void timerPlay();
    void timerStop();
    void pouringPlay();
    void pouringStop();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    static engine::Ref<Main_Audio> _instance;
};

}  // namespace game
