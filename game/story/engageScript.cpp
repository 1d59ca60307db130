/*
 * Fires an item's use event, then empties it for the next arming.
 */
#include "game/story/engageScript.h"

namespace game {

engageScript::engageScript() {
    Expose("engageFunc", &engageScript::engageFunc);
}

void engageScript::engageFunc() {
    _engageEvent.Invoke();
    _engageEvent = engine::EventList{};
}

}  // namespace game
