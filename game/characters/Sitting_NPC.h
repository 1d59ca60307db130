// Sitting_NPC: a crowd character who sits where it was made.
#pragma once

#include "game/characters/NPC_Base_Class.h"

namespace game {

class Sitting_NPC final : public NPC_Base_Class {
public:
    void Start() override;
};

}  // namespace game
