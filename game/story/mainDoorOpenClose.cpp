#include "game/story/mainDoorOpenClose.h"

namespace game {

// Out of line so the class's vtable has one home.
mainDoorOpenClose::~mainDoorOpenClose() = default;

}  // namespace game
