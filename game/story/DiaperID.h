// DiaperID: which diaper a pickable diaper is; its pick stores the id.
#pragma once

#include "engine/Component.h"

namespace game {

class DiaperID final : public engine::Behaviour {
public:
    int IDdiaper = 0;

    ~DiaperID() override;
};

}  // namespace game
