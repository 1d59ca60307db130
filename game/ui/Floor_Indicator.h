// Floor_Indicator: an empty component kept for the scenes that carry it.
#pragma once

#include "engine/World.h"

namespace game {

class Floor_Indicator final : public engine::Behaviour {};

}  // namespace game
