#include "game/story/doorOpenClose.h"

#include "game/story/raycastModule.h"

namespace game {

doorOpenClose::doorOpenClose() {
    Expose("doorFunc", &doorOpenClose::doorFunc);
}

doorOpenClose::~doorOpenClose() = default;

void doorOpenClose::doorFunc() {
    if (locked || !_rayCast || !_rayCast->clicked)
        return;
    _rayCast->clicked = false;
    open = !open;
}

}  // namespace game
