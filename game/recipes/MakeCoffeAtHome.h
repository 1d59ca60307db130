// MakeCoffeAtHome: the coffee made in the home kitchen in the evening.
//
// The coffee's steps, counters, brewing and tutorial calls, worded for home. Switching it on
// turns the camera to Char_Pos; the player is not moved and the camera keeps its height.
#pragma once

#include "game/recipes/Coffee_Recipie.h"

namespace game {

class MakeCoffeAtHome final : public Coffee_Recipie {
public:
    MakeCoffeAtHome();

    // Turns the third-person camera to Char_Pos (0.1 s, released at the end).
    void OnEnable() override;
};

}  // namespace game
