// sinkcontroller: the kitchen tap's running water, switched by the sink scene's clip marks.
#pragma once

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class sinkcontroller final : public engine::Behaviour {
public:
    engine::GameObject* sinkTapParticles = nullptr;

    sinkcontroller();

    void tapON();
    void tapOff();
};

}  // namespace game
