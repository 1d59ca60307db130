// faceWashScript: the splash on the face, switched by the face-washing clip's marks.
#pragma once

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class faceWashScript final : public engine::Behaviour {
public:
    engine::GameObject* faceSplashParticle = nullptr;

    faceWashScript();

    void faceSplashOn();
    void faceSplashOff();
};

}  // namespace game
