// barController: a speech bar that shows its speaker and bar at once and its words a second
// later, each time it is switched on.
#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

class barController final : public engine::Behaviour {
public:
    engine::GameObject* instructor = nullptr;
    engine::GameObject* dialogueBar = nullptr;
    engine::GameObject* dialogueText = nullptr;

    void OnEnable() override;

private:
    engine::Routine ShowWords();
};

}  // namespace game
