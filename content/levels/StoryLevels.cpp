#include "content/levels/StoryLevels.h"

namespace content {

bool BuildStoryLevel(std::string_view script, engine::GameObject& root) {
    if (script == "Level1_Start")
        BuildLevel1_Start(root);
    else if (script == "level2_Toast")
        BuildLevel2_Toast(root);
    else if (script == "Level6_DiaperChange")
        BuildLevel6_DiaperChange(root);
    else if (script == "ChangeDiaper")
        BuildLevel27_ChangeDiaper(root);
    else if (script == "ChangeDiaperAndCloth")
        BuildLevel28_ChangeDiaperAndCloth(root);
    else if (script == "roastedChicken")
        BuildLevel29_roastedChicken(root);
    else
        return false;
    return true;
}

}  // namespace content
