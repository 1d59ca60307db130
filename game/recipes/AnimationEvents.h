// AnimationEvents: a stirring clip's marks switch the spoon's particles on and off.
#pragma once

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class AnimationEvents final : public engine::Behaviour {
public:
    engine::GameObject* SpoonParticles = nullptr;  // may be absent

    AnimationEvents();

    void OnSpoonpParticles();
    void OffSpoonpParticles();

    void VisitReferences(engine::ReferenceVisitor& v) override;
};

}  // namespace game
