// GraphicRaycaster: lets a canvas take touches. The pointer router hit-tests the graphics of
// a canvas only while this component is enabled on the canvas's object; switching it off
// makes the whole canvas let touches through (the game does so while a level is ending).
#pragma once

#include "engine/World.h"

namespace engine {

class GraphicRaycaster final : public Behaviour {};

}  // namespace engine
