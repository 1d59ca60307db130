// Tutorial_Status: how far a player got with the home tutorial. The values are stored.
#pragma once

namespace game {

enum class Tutorial_Status : int {
    Never_Finished = 0,
    Finished_Once = 1,
    Skiped_Once = 2,
};

}  // namespace game
