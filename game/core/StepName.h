// StepName: the short name of a step method, for the one log line a stopped step writes.
#pragma once

#include <string_view>

namespace game {

// "void game::Scrambled_Eggs::Egg_01_FringPan_Picked()" -> "Egg_01_FringPan_Picked".
constexpr std::string_view StepName(std::string_view full) {
    const size_t open = full.find('(');
    if (open != std::string_view::npos)
        full = full.substr(0, open);
    const size_t colons = full.rfind("::");
    if (colons != std::string_view::npos)
        full = full.substr(colons + 2);
    const size_t space = full.rfind(' ');
    if (space != std::string_view::npos)
        full = full.substr(space + 1);
    return full;
}

}  // namespace game
