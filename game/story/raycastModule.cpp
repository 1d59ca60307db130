/*
 * Holds the one static cache that Instance() passes to LazyInstance for the lookup.
 */
#include "game/story/raycastModule.h"

#include "game/core/Singleton.h"

namespace game {

engine::Ref<raycastModule> raycastModule::instance;

raycastModule::~raycastModule() = default;

raycastModule* raycastModule::Instance() {
    return LazyInstance(instance);
}

}  // namespace game
