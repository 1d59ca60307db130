#include "content/levels/StoryLevels.h"

namespace content {

bool BuildStoryLevel(std::string_view script, engine::GameObject& root) {
    if (script == "Level1_Start")
        BuildLevel1_Start(root);
    else if (script == "level2_Toast")
        BuildLevel2_Toast(root);
    else if (script == "level3_Dishwash")
        BuildLevel3_Dishwash(root);
    else if (script == "level4_feeder")
        BuildLevel4_feeder(root);
    else if (script == "Level5_ChangeClothes")
        BuildLevel5_ChangeClothes(root);
    else if (script == "LevelDressChange")
        BuildLevelDressChange(root);
    else
        return false;
    return true;
}

}  // namespace content
