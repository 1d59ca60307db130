// particleController: the tap's stream and the splash, switched by the washing clip's marks.
#pragma once

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class particleController final : public engine::Behaviour {
public:
    engine::GameObject* tapParticles = nullptr;
    engine::GameObject* splashParticles = nullptr;

    particleController();

    void tapOn();
    void tapOff();
    void splashOn();
    void splashOff();

    void VisitReferences(engine::ReferenceVisitor& v) override;
};

}  // namespace game
