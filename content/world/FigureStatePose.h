// FigureStatePose: holds a figure in the pose its animator's state names.
//
// The game plays named states ("Sitting", "Laying", "Bed_Lay_Down", "File_Interacting"...)
// on a character's animator; our figures have no clips for them, so this turns the state
// into the figure's pose each frame: sitting, lying, reaching, or standing (and walking when
// it moves).
#pragma once

#include <string_view>

#include "content/world/FigureWalk.h"
#include "engine/World.h"

namespace engine {
class Animator;
}

namespace content {

// The pose a state's name stands for.
FigurePose PoseForState(std::string_view state);

class FigureStatePose final : public engine::Behaviour {
public:
    engine::Animator* animator = nullptr;
    FigureWalk* figure = nullptr;

    void LateUpdate() override;
};

}  // namespace content
