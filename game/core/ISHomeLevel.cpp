/*
 * Home roots get picture index -1, overriding whatever content set.
 */
#include "game/core/ISHomeLevel.h"

namespace game {

void ISHomeLevel::Awake() {
    if (IsHomeLevel)
        RecipeTEXTUREId = -1;
}

}  // namespace game
