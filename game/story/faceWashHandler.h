// faceWashHandler: the water of the face-washing scene, switched by its clip marks.
#pragma once

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class faceWashHandler final : public engine::Behaviour {
public:
    engine::GameObject* splashParticles = nullptr;
    engine::GameObject* handParticles = nullptr;
    engine::GameObject* Cube6020 = nullptr;  // the water held in the hands

    faceWashHandler();

    void splashOn();
    void splashOff();
    // The water in the cupped hands, with what shows it.
    void handOn();
    void handOff();
};

}  // namespace game
