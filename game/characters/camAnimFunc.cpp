/*
 * Makes animEndCall reachable by name and forwards it to _camEvent.
 */
#include "game/characters/camAnimFunc.h"

namespace game {

camAnimFunc::camAnimFunc() {
    Expose("animEndCall", &camAnimFunc::animEndCall);
}

void camAnimFunc::animEndCall() {
    _camEvent.Invoke();
}

}  // namespace game
