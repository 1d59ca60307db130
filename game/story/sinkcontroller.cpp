/*
 * Switches one particle object on and off through two methods exposed by name, and does nothing
 * while that object is unset.
 */
#include "game/story/sinkcontroller.h"

#include "engine/GameObject.h"

namespace game {

sinkcontroller::sinkcontroller() {
    Expose("tapON", &sinkcontroller::tapON);
    Expose("tapOff", &sinkcontroller::tapOff);
}

void sinkcontroller::tapON() {
    if (sinkTapParticles)
        sinkTapParticles->SetActive(true);
}

void sinkcontroller::tapOff() {
    if (sinkTapParticles)
        sinkTapParticles->SetActive(false);
}

}  // namespace game
