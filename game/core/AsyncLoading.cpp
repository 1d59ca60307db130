/*
 * Loads the gameplay scene in the background from a coroutine that updates the text once a frame
 * and holds the scene back until the player presses space.
 */
#include "game/core/AsyncLoading.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "game/core/GamePlayManager.h"

namespace game {

AsyncLoading::AsyncLoading() {
    Expose("LoadButton", &AsyncLoading::LoadButton);
}

void AsyncLoading::LoadButton() {
    StartCoroutine(LoadScene());
}

engine::Routine AsyncLoading::LoadScene() {
    co_await engine::next_frame();
    auto op = engine::SceneManager::LoadSceneAsync(GamePlayManager::kGameplayScene);
    if (!op)
        co_return;  // the scene manager has said why
    if (!loadingText)
        engine::LogError("FLOW: AsyncLoading on '{}' has no loadingText; loading unseen", name());
    // Set before the loop, so the scene cannot switch as soon as it is loaded.
    op->allowSceneActivation = false;
    while (!op->isDone) {
        if (loadingText)
            loadingText->text = fmt::format("Loading progress: {}%", op->progress * 100.0f);
        // Loaded but held back: the player decides when to go in.
        if (op->progress >= 0.9f) {
            // Overwrites the percentage written just above in the same frame, so the prompt is
            // what shows from 0.9 on.
            if (loadingText)
                loadingText->text = "Press the space bar to continue";
            // Asked only once progress has reached 0.9.
            if (spacePressed && spacePressed())
                op->allowSceneActivation = true;
        }
        co_await engine::next_frame();
    }
}

void AsyncLoading::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("loadingText", loadingText);
}

}  // namespace game
