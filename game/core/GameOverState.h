// GameOverState: how a level ended. Nothing reads it yet; kept for the scenes that name it.
#pragma once

namespace game {

enum class GameOverState : int { Success = 0, Fail = 1 };

}  // namespace game
