/*
 * Offers four methods, exposed by name, that switch two particle objects on or off. No state is
 * kept here beyond the two pointers; whether an effect runs is the object's own active flag.
 */
#include "game/recipes/particleController.h"

#include "engine/GameObject.h"

namespace game {

namespace {
// An unset object is skipped, so a call for it has no effect.
void Switch(engine::GameObject* object, bool on) {
    if (object)
        object->SetActive(on);
}
}  // namespace

particleController::particleController() {
    Expose("tapOn", &particleController::tapOn);
    Expose("tapOff", &particleController::tapOff);
    Expose("splashOn", &particleController::splashOn);
    Expose("splashOff", &particleController::splashOff);
}

void particleController::tapOn() {
    Switch(tapParticles, true);
}
void particleController::tapOff() {
    Switch(tapParticles, false);
}
void particleController::splashOn() {
    Switch(splashParticles, true);
}
void particleController::splashOff() {
    Switch(splashParticles, false);
}

void particleController::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("tapParticles", tapParticles);
    v.Required("splashParticles", splashParticles);
}

}  // namespace game
