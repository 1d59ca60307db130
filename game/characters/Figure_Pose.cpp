/*
 * Binds each pose setter to the name that clip marks and delayed calls use.
 */
#include "game/characters/Figure_Pose.h"

namespace game {

Figure_Pose::Figure_Pose() {
    Expose("Stand", &Figure_Pose::Stand);
    Expose("Sit", &Figure_Pose::Sit);
    Expose("Lie", &Figure_Pose::Lie);
    Expose("Reach", &Figure_Pose::Reach);
}

}  // namespace game
