/*
 * Keeps the cached reference through which Instance finds the scene's key holder.
 */
#include "game/core/ConstantsClass.h"

#include "engine/World.h"
#include "game/core/Singleton.h"

namespace game {

engine::Ref<ConstantsClass> ConstantsClass::instance;

ConstantsClass* ConstantsClass::Instance() {
    return LazyInstance(instance);
}

}  // namespace game
