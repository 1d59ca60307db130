#include "game/story/Walkable_Area.h"

#include "engine/World.h"
#include "engine/nav/NavigationSystem.h"

namespace game {

void Walkable_Area::Start() {
    auto& nav = engine::World::Get().Service<engine::NavigationSystem>();
    nav.SetWalkableArea(cornerA, cornerB);
    engine::NavBakeSettings settings;
    // A little wider than the player, so the way keeps clear of corners she would catch on.
    settings.agentRadius = agentRadius;
    nav.Build(settings);
}

}  // namespace game
