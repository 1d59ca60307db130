#include "game/story/Walkable_Area.h"

#include "engine/World.h"
#include "engine/nav/NavigationSystem.h"

namespace game {

void Walkable_Area::Start() {
    auto& nav = engine::World::Get().Service<engine::NavigationSystem>();
    nav.SetWalkableArea(cornerA, cornerB);
    nav.Build();
}

}  // namespace game
