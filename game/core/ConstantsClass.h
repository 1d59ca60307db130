// ConstantsClass: holds the baby-clothes key name in the scene.
//
// The name is a per-object field (the scene could rename it), so code reaches it through the
// lazy Instance lookup rather than a constant.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/core/PrefKeys.h"

namespace game {

class ConstantsClass : public engine::Behaviour {
public:
    // Preference key of the baby's clothes.
    std::string babyClothes = PrefKeys::babyClothes;

    // The cached one, else the first active ConstantsClass of the loaded scenes, else nullptr.
    static ConstantsClass* Instance();

private:
    static engine::Ref<ConstantsClass> instance;
};

}  // namespace game
