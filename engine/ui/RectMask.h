// RectMask: clips the drawing and the touches of its object's descendants to its rectangle
// (a scroll view's viewport). Its own graphic is not clipped by it.
#pragma once

#include "engine/World.h"

namespace engine {

class RectMask final : public Behaviour {};

}  // namespace engine
