// raycastModule: the story camera's interaction ray (only the press flag the doors read).
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace game {

class raycastModule : public engine::Behaviour {
public:
    bool clicked = false;  // a press of the action button waiting to be used

    ~raycastModule() override;

    // The cached one, else the first active raycastModule of the loaded scenes, else nullptr.
    static raycastModule* Instance();

private:
    static engine::Ref<raycastModule> instance;
};

}  // namespace game
