/*
 * Reports this switch to the pointer router, which keeps one count of live switches and one of
 * those that are on.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/PointerRouter.h"

namespace engine {

void EventSystem::Awake() {
    counted_ = true;
    World::Get().Service<PointerRouter>().EventSystemLives(true);
}

void EventSystem::OnEnable() {
    World::Get().Service<PointerRouter>().EventSystemOn(true);
}

void EventSystem::OnDisable() {
    if (PointerRouter* router = World::Get().FindService<PointerRouter>())
        router->EventSystemOn(false);
}

void EventSystem::OnDestroy() {
    // Only a switch that Awake counted is subtracted, so the router's live count stays balanced.
    if (!counted_)
        return;
    if (PointerRouter* router = World::Get().FindService<PointerRouter>())
        router->EventSystemLives(false);
}

}  // namespace engine
