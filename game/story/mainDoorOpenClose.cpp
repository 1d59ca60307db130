#include "game/story/mainDoorOpenClose.h"

#include "game/story/raycastModule.h"

namespace game {

mainDoorOpenClose::mainDoorOpenClose() {
    Expose("doorFunc", &mainDoorOpenClose::doorFunc);
}

// Out of line so the class's vtable has one home.
mainDoorOpenClose::~mainDoorOpenClose() = default;

void mainDoorOpenClose::doorFunc() {
    if (locked || !_rayCast || !_rayCast->clicked)
        return;
    _rayCast->clicked = false;
    open = !open;
}

}  // namespace game
