/*
 * Exposes a review request that writes one log line and nothing else.
 */
#include "game/services/Reviews.h"

#include "engine/Log.h"

namespace game {

Reviews::Reviews() {
    Expose("ReviewRequest", &Reviews::ReviewRequest);
}

void Reviews::ReviewRequest() {
    engine::Log("not ios device");
}

}  // namespace game
