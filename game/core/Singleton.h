// Singleton<T>: the lazy lookup the scene-lifetime managers share.
//
// A manager derives as `class LevelManager : public Singleton<LevelManager>` and is reached
// as `LevelManager::Instance()`. Nothing registers it: the first call after the cached one is
// gone (never found, or freed with its scene) takes the first active T in the loaded scenes.
// The answer may be none, and callers skip their call then, so a scene without, say, the
// analytics manager plays on. Managers that keep their own cache instead of deriving write
// their Instance() as `return LazyInstance(instance);`, which is the same lookup.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace game {

// The lazy lookup itself: while `cached` is empty (never set, or its object freed) it becomes
// the first active T of the loaded scenes; returns what it holds then (possibly nullptr).
template <class T>
T* LazyInstance(engine::Ref<T>& cached) {
    if (!cached)
        cached = engine::FindObjectOfType<T>();
    return cached.get();
}

template <class T>
class Singleton : public engine::Behaviour {
public:
    // The cached T, else the first active T of the loaded scenes (cached), else nullptr.
    static T* Instance() { return LazyInstance(instance); }

protected:
    // One per T; reads empty once its object is freed.
    static inline engine::Ref<T> instance;
};

}  // namespace game
