/*
 * Starts and stops the pouring sound together with the particles, testing each on its own, so a
 * missing audio instance still lets the particles switch, and the reverse.
 */
#include "game/story/milkControl.h"

#include "engine/GameObject.h"
#include "game/audio/Main_Audio.h"

namespace game {

milkControl::milkControl() {
    Expose("milkOn", &milkControl::milkOn);
    Expose("milkOff", &milkControl::milkOff);
}

void milkControl::milkOn() {
    if (Main_Audio* audio = Main_Audio::Instance())
        audio->pouringPlay();
    if (milkParticles)
        milkParticles->SetActive(true);
}

void milkControl::milkOff() {
    if (Main_Audio* audio = Main_Audio::Instance())
        audio->pouringStop();
    if (milkParticles)
        milkParticles->SetActive(false);
}

}  // namespace game
