/*
 * Picks the builder for a level from the name of its script, using one chain of exact,
 * case-sensitive comparisons. The first match fills the root; an unknown name leaves the root
 * untouched and gives false.
 */
#include "content/levels/StoryLevels.h"

namespace content {

// The names must be spelled as in the level table, where case varies: "Level1_Start" but
// "level2_Toast". A builder's name cannot be derived from the script's either, as "ChangeDiaper"
// leads to BuildLevel27_ChangeDiaper.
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
    else if (script == "Level7_Leaving")
        BuildLevel7_Leaving(root);
    else if (script == "level8_DayCareJourney")
        BuildLevel8_DayCareJourney(root);
    else if (script == "Level9_DayCare")
        BuildLevel9_DayCare(root);
    else if (script == "Level10_HotelWay")
        BuildLevel10_HotelWay(root);
    else if (script == "Level11_HotelReception")
        BuildLevel11_HotelReception(root);
    else if (script == "Level12_WearingChef_Uniform")
        BuildLevel12_WearingChef_Uniform(root);
    else if (script == "Level22_WearingOfficeUniform")
        BuildLevel22_WearingOfficeUniform(root);
    else if (script == "BackToDayCare")
        BuildBackToDayCare(root);
    else if (script == "DaycareToHome")
        BuildDaycareToHome(root);
    else if (script == "BackFromWork")
        BuildBackFromWork(root);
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
    // True means that a builder was called, not that it built everything: BuildLevelDressChange
    // returns early without a hub and still ends here.
    return true;
}

}  // namespace content
