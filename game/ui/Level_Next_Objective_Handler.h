// Level_Next_Objective_Handler: switches on a level's destinations one after the other.
//
// The destination at index 0 is on in the scene; Start switches on the next one and each
// Update_Next_CP the one after, until the list runs out.
#pragma once

#include <vector>

#include "engine/World.h"

namespace game {

class GameManager;

class Level_Next_Objective_Handler final : public engine::Behaviour {
public:
    GameManager* _GameManager = nullptr;  // set in scenes, not used
    std::vector<engine::GameObject*> Level_Destinations;
    int Current_CP = 1;  // the next destination to switch on

    Level_Next_Objective_Handler();

    // Switches on the next destination before the first frame.
    void Start() override;
    // Switches on destination Current_CP and moves on; past the last one it does nothing.
    void Update_Next_CP();

    void VisitReferences(engine::ReferenceVisitor& v) override;
};

}  // namespace game
