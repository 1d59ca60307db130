/*
 * Polls the tap's action flag each frame and touches the particles only when the two states
 * differ.
 */
#include "game/story/showerGeneral.h"

#include "engine/GameObject.h"
#include "game/story/interactableObject.h"

namespace game {

void showerGeneral::Update() {
    if (!showerParticles || !_io)
        return;
    if (showerParticles->activeSelf() != _io->action)
        showerParticles->SetActive(_io->action);
}

}  // namespace game
