// Objective_Texts: a plain list of objective lines, kept by older scenes.
#pragma once

#include <string>
#include <vector>

namespace game {

struct Objective_Texts {
    std::vector<std::string> Objective;
};

}  // namespace game
