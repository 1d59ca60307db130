// showerGeneral: the shower's water runs exactly while its tap stands open.
#pragma once

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class interactableObject;

class showerGeneral final : public engine::Behaviour {
public:
    engine::GameObject* showerParticles = nullptr;
    interactableObject* _io = nullptr;  // the tap

    void Update() override;
};

}  // namespace game
