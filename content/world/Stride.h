// Stride: carries a figure forward while its animator walks it with root motion.
//
// A scripted walk sets the animator's "walking" (or "walk") bool with root motion on; the
// figure's clips move only its limbs, so this is what moves it over the ground, at a walking
// pace in the way it faces. A figure led by a navigation agent is left to the agent.
#pragma once

#include "engine/World.h"

namespace content {

class Stride final : public engine::Behaviour {
public:
    float speed = 1.2f;  // metres per second

    void Update() override;
};

}  // namespace content
