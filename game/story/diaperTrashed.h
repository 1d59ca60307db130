// diaperTrashed: marks the diaper shown in the bin once it is thrown; it does nothing itself.
#pragma once

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class diaperTrashed final : public engine::Behaviour {
public:
    engine::GameObject* diaperTrash = nullptr;

    ~diaperTrashed() override;
};

}  // namespace game
