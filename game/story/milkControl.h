// milkControl: the stream of water poured into the feeder, with its pouring sound.
#pragma once

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class milkControl final : public engine::Behaviour {
public:
    engine::GameObject* milkParticles = nullptr;

    milkControl();

    void milkOn();
    void milkOff();
};

}  // namespace game
