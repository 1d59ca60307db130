// Specific_Instruction_For_level_02: scene data for level 2's extra hint; nothing reads it yet.
#pragma once

#include "engine/World.h"

namespace game {

class GameManager;

class Specific_Instruction_For_level_02 final : public engine::Behaviour {
public:
    bool Has_Specific_Instruction = false;
    engine::Transform* Cam_Target = nullptr;
    GameManager* _GameManager = nullptr;
};

}  // namespace game
