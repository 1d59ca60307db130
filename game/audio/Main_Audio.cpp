/*
 * Turns named sound requests into calls on audio sources, through three small helpers that hold
 * the null checks. Clicks, interactions and doors share one source as overlapping one-shots, while
 * each longer sound drives a source of its own. The constructor registers every sound operation
 * under a string name, and Instance() gives code a direct way in. Nothing here records what is
 * sounding; that is left to the sources.
 */
#include "game/audio/Main_Audio.h"

#include "engine/audio/AudioSource.h"
#include "game/core/Singleton.h"

namespace game {

namespace {

// Mixes the clip over whatever the source is already playing, so a door sound does not cut off a
// click on the same source.
void OneShot(engine::AudioSource* source, const engine::AudioClipPtr& clip) {
    if (source && clip)
        source->PlayOneShot(clip);
}

// No clip is passed: the source plays what it was set up with, so changing a long sound means
// changing its source.
void StartSource(engine::AudioSource* source) {
    if (source)
        source->Play();
}

void StopSource(engine::AudioSource* source) {
    if (source)
        source->Stop();
}

}  // namespace

engine::Ref<Main_Audio> Main_Audio::_instance;

// The keys are plain strings, so renaming a method does not change the name it is registered
// under.
Main_Audio::Main_Audio() {
    Expose("ClickButtonSound", &Main_Audio::ClickButtonSound);
    Expose("InteractObjSound", &Main_Audio::InteractObjSound);
    Expose("doorOpenSound", &Main_Audio::doorOpenSound);
    Expose("doorCloseSound", &Main_Audio::doorCloseSound);
    Expose("successSoundPlay", &Main_Audio::successSoundPlay);
    Expose("HomeBGPlay", &Main_Audio::HomeBGPlay);
    Expose("HomeBGStop", &Main_Audio::HomeBGStop);
    Expose("teethBrushingPlay", &Main_Audio::teethBrushingPlay);
    Expose("teethBrushingStop", &Main_Audio::teethBrushingStop);
    Expose("washingSoundPlay", &Main_Audio::washingSoundPlay);
    Expose("washingSoundStop", &Main_Audio::washingSoundStop);
    Expose("timerPlay", &Main_Audio::timerPlay);
    Expose("timerStop", &Main_Audio::timerStop);
    Expose("pouringPlay", &Main_Audio::pouringPlay);
    Expose("pouringStop", &Main_Audio::pouringStop);
}

// May return nullptr, so the result has to be checked before a sound is asked for.
Main_Audio* Main_Audio::Instance() {
    return LazyInstance(_instance);
}

void Main_Audio::ClickButtonSound() {
    OneShot(generalSource, clickAudio);
}
void Main_Audio::InteractObjSound() {
    OneShot(generalSource, interactAudio);
}
void Main_Audio::doorOpenSound() {
    OneShot(generalSource, doorOpen);
}
void Main_Audio::doorCloseSound() {
    OneShot(generalSource, doorClose);
}

// The only source-driven sound without a stop operation.
void Main_Audio::successSoundPlay() {
    StartSource(successSound);
}
void Main_Audio::HomeBGPlay() {
    StartSource(homeBGSound);
}
void Main_Audio::HomeBGStop() {
    StopSource(homeBGSound);
}
void Main_Audio::teethBrushingPlay() {
    StartSource(brushingSound);
}
void Main_Audio::teethBrushingStop() {
    StopSource(brushingSound);
}
void Main_Audio::washingSoundPlay() {
    StartSource(washingSound);
}
void Main_Audio::washingSoundStop() {
    StopSource(washingSound);
}
void Main_Audio::timerPlay() {
    StartSource(clockTickingSound);
}
void Main_Audio::timerStop() {
    StopSource(clockTickingSound);
}
void Main_Audio::pouringPlay() {
    StartSource(pourSound);
}
void Main_Audio::pouringStop() {
    StopSource(pourSound);
}

// Covers the seven sources as required references, although the helpers tolerate null ones; the
// clips are not listed.
void Main_Audio::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("generalSource", generalSource);
    v.Required("successSound", successSound);
    v.Required("homeBGSound", homeBGSound);
    v.Required("brushingSound", brushingSound);
    v.Required("washingSound", washingSound);
    v.Required("clockTickingSound", clockTickingSound);
    v.Required("pourSound", pourSound);
}

}  // namespace game
