#include "game/story/DiaperID.h"

namespace game {

// Out of line so the class's vtable has one home.
DiaperID::~DiaperID() = default;

}  // namespace game
