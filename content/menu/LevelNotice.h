// LevelNotice: the level selection screen's message line.
//
// A level whose script is not built yet is listed with its button like any other; pressing it
// shows why it does not start here instead of loading an empty level. A locked level's tile
// says which level opens it.
#pragma once

#include "engine/World.h"

namespace engine {
class Text;
}

namespace content {

class LevelNotice final : public engine::Behaviour {
public:
    engine::Text* message = nullptr;

    LevelNotice();

    // Says on screen that level `index` cannot be played yet.
    void ShowUnavailable(int index);
    // Says on screen that level `index` is locked and which levels to finish first (from
    // "unlockedMax", the highest open index).
    void ShowLocked(int index);
    // Clears the message.
    void Clear();

    void VisitReferences(engine::ReferenceVisitor& v) override;
};

}  // namespace content
