/*
 * Moves the cursor Current_CP along the destination list: Start takes the first step, later calls
 * through the exposed name take the rest, and earlier destinations are left on.
 */
#include "game/ui/Level_Next_Objective_Handler.h"

#include <cstddef>

#include "engine/Log.h"

namespace game {

Level_Next_Objective_Handler::Level_Next_Objective_Handler() {
    Expose("Update_Next_CP", &Level_Next_Objective_Handler::Update_Next_CP);
}

void Level_Next_Objective_Handler::Start() {
    Update_Next_CP();
}

void Level_Next_Objective_Handler::Update_Next_CP() {
    // With the cursor at 1 and three destinations, Start switches on index 1, the next call index
    // 2, and calls after that return here.
    if (Current_CP < 0 || static_cast<std::size_t>(Current_CP) >= Level_Destinations.size())
        return;
    engine::GameObject* next = Level_Destinations[static_cast<std::size_t>(Current_CP)];
    if (!next) {
        engine::LogError("UI: '{}' has no destination {} to switch on", name(), Current_CP);
        return;
    }
    next->SetActive(true);
    ++Current_CP;
}

void Level_Next_Objective_Handler::VisitReferences(engine::ReferenceVisitor& v) {
    v.RequiredAll("Level_Destinations", Level_Destinations);
}

}  // namespace game
