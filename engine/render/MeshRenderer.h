// MeshRenderer: draws its object's primitive mesh with its materials (see Renderer.h).
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer final : public Renderer {};

}  // namespace engine
