/*
 * Copies the two targets once at start; without a hub both fields stay as they were.
 */
#include "game/story/SetIkHands.h"

#include "game/core/referenceManager.h"

namespace game {

void SetIkHands::Start() {
    referenceManager* refs = referenceManager::Instance();
    if (!refs)
        return;
    LeftIK = refs->ChickenPickLeftIk;
    RightIk = refs->ChickenPickRightIk;
}

}  // namespace game
