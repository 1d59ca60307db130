// Reviews: the review request of platforms without a review service; it only says so.
#pragma once

#include "engine/World.h"

namespace game {

class Reviews final : public engine::Behaviour {
public:
    Reviews();
    // Logs "not ios device".
    void ReviewRequest();
};

}  // namespace game
