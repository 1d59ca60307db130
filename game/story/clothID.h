// clothID: which dress an item is; read by whoever needs to know, no behaviour of its own.
#pragma once

#include "engine/Component.h"

namespace game {

class clothID final : public engine::Behaviour {
public:
    int myDressID = 0;
};

}  // namespace game
