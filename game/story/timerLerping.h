// timerLerping: slides and grows an object from one place into another over one second, once
// started (the cooking timer flying into its corner).
#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class timerLerping final : public engine::Behaviour {
public:
    engine::GameObject* startPos = nullptr;
    engine::GameObject* endPos = nullptr;
    glm::vec3 startingPos{0.0f};
    float fractionOfJourney = 0.0f;
    bool nowLerp = false;

    timerLerping();

    void Start() override;
    void Update() override;

    void startToLerp();
};

}  // namespace game
