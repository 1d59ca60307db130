// FadeText: an empty component kept for the scenes that carry it.
#pragma once

#include "engine/World.h"

namespace game {

class FadeText final : public engine::Behaviour {};

}  // namespace game
