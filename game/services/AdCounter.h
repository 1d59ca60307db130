// AdCounter: a debug display of the "load" and "show" counts, set once before the first frame.
#pragma once

#include "engine/World.h"

namespace engine {
class Text;
}

namespace game {

class AdCounter final : public engine::Behaviour {
public:
    engine::Text* LoadText = nullptr;
    engine::Text* ShowText = nullptr;

    void Start() override;
};

}  // namespace game
