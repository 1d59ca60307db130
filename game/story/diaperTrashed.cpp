/*
 * Supplies the marker component's destructor, defaulted, and no behaviour.
 */
#include "game/story/diaperTrashed.h"

namespace game {

diaperTrashed::~diaperTrashed() = default;

}  // namespace game
