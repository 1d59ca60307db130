/*
 * Starts a level by switching on its narration box and listening for the box's event, or logs an
 * error and stops when the box is unset.
 */
#include "game/story/level1.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/story/narrationHandler.h"

namespace game {

level1::level1() {
    Expose("firstNarration", &level1::firstNarration);
}

void level1::Start() {
    if (!narrationHandler) {
        engine::LogError("STORY: {} has no narration box to start", name());
        return;
    }
    narrationHandler->SetActive(true);
    if (auto* box = narrationHandler->GetComponent<game::narrationHandler>())
        box->_newEvent.AddListener([this] { firstNarration(); });
}

// Kept empty: the listener and the exposed name both need a target.
void level1::firstNarration() {}

void level1::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("narrationHandler", narrationHandler);
}

}  // namespace game
