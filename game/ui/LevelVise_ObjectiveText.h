// LevelVise_ObjectiveText: the objective lines of one case, one per level id.
//
// The HUD keeps a list of these, one per case id, and picks line Level_ID of case
// MainCase_ID for its objective line. The lines are scene data.
#pragma once

#include <string>
#include <vector>

namespace game {

struct LevelVise_ObjectiveText {
    std::string CaseName = "Case";
    std::vector<std::string> Objective;
};

}  // namespace game
