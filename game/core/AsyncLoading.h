// AsyncLoading: the menu's loading screen for the gameplay scene.
//
// LoadButton loads the gameplay scene in the background and shows its progress in
// loadingText; once it is loaded (0.9) the screen waits for the player to press the space bar
// before the scene is shown. The engine has no keyboard of its own, so the key is asked
// through `spacePressed`, which the frontend or a bot sets; unset, the key reads as up.
#pragma once

#include <functional>

#include "engine/World.h"

namespace engine {
class Text;
}

namespace game {

class AsyncLoading final : public engine::Behaviour {
public:
    engine::Text* loadingText = nullptr;

    // Whether the space key is down this frame; unset reads as up.
    static inline std::function<bool()> spacePressed;

    AsyncLoading();

    // Starts LoadScene.
    void LoadButton();
    // One frame later: loads the gameplay scene held back, shows its progress every frame and
    // shows it once loaded and the space bar is pressed.
    engine::Routine LoadScene();

    void VisitReferences(engine::ReferenceVisitor& v) override;
};

}  // namespace game
