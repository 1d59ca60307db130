/*
 * Shows and hides the splash on the face through two methods exposed by name; either does nothing
 * while the particle object is unset.
 */
#include "game/story/faceWashScript.h"

#include "engine/GameObject.h"

namespace game {

faceWashScript::faceWashScript() {
    Expose("faceSplashOn", &faceWashScript::faceSplashOn);
    Expose("faceSplashOff", &faceWashScript::faceSplashOff);
}

void faceWashScript::faceSplashOn() {
    if (faceSplashParticle)
        faceSplashParticle->SetActive(true);
}

void faceWashScript::faceSplashOff() {
    if (faceSplashParticle)
        faceSplashParticle->SetActive(false);
}

}  // namespace game
