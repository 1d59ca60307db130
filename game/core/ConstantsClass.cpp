#include "game/core/ConstantsClass.h"

#include "engine/World.h"

namespace game {

engine::Ref<ConstantsClass> ConstantsClass::instance;

ConstantsClass* ConstantsClass::Instance() {
    if (!instance)
        instance = engine::FindObjectOfType<ConstantsClass>();
    return instance.get();
}

}  // namespace game
