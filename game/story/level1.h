// level1: a level-start narration. Starting the level switches the narration box on, which
// plays the level's lines; the box's end needs nothing further from this script.
#pragma once

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class level1 final : public engine::Behaviour {
public:
    engine::GameObject* narrationHandler = nullptr;  // the narration box's object

    level1();

    // Switches the box on and listens for its end.
    void Start() override;
    // The narration's end: nothing to do.
    void firstNarration();

    void VisitReferences(engine::ReferenceVisitor& v) override;
};

}  // namespace game
