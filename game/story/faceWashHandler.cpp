/*
 * Switches the water effects of face washing on and off. The constructor exposes the four switches
 * by name, and each one goes through a shared helper that skips unset objects.
 */
#include "game/story/faceWashHandler.h"

#include "engine/GameObject.h"

namespace game {

namespace {

void Show(engine::GameObject* go, bool on) {
    if (go)
        go->SetActive(on);
}

}  // namespace

faceWashHandler::faceWashHandler() {
    Expose("splashOn", &faceWashHandler::splashOn);
    Expose("splashOff", &faceWashHandler::splashOff);
    Expose("handOn", &faceWashHandler::handOn);
    Expose("handOff", &faceWashHandler::handOff);
}

void faceWashHandler::splashOn() {
    Show(splashParticles, true);
}

void faceWashHandler::splashOff() {
    Show(splashParticles, false);
}

// The particles and the held water change together, here and in handOff.
void faceWashHandler::handOn() {
    Show(handParticles, true);
    Show(Cube6020, true);
}

void faceWashHandler::handOff() {
    Show(handParticles, false);
    Show(Cube6020, false);
}

}  // namespace game
