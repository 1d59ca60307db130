// StoryLevels: the builders of the story levels' own objects, one file per level.
//
// Each fills a level root (already carrying its flags) with its level script and the objects
// only that level uses: start places, checkpoints, its own items and scripted scenes. Level
// roots stand at the origin, so the positions are the house's own.
#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

namespace content {

void BuildLevel1_Start(engine::GameObject& root);
void BuildLevel2_Toast(engine::GameObject& root);
void BuildLevel3_Dishwash(engine::GameObject& root);
void BuildLevel4_feeder(engine::GameObject& root);
void BuildLevel5_ChangeClothes(engine::GameObject& root);
void BuildLevelDressChange(engine::GameObject& root);
void BuildLevel7_Leaving(engine::GameObject& root);
void BuildLevel8_DayCareJourney(engine::GameObject& root);
void BuildLevel9_DayCare(engine::GameObject& root);
void BuildLevel10_HotelWay(engine::GameObject& root);
void BuildLevel11_HotelReception(engine::GameObject& root);
void BuildLevel12_WearingChef_Uniform(engine::GameObject& root);
void BuildLevel22_WearingOfficeUniform(engine::GameObject& root);
void BuildBackToDayCare(engine::GameObject& root);
void BuildDaycareToHome(engine::GameObject& root);
void BuildBackFromWork(engine::GameObject& root);
void BuildLevel6_DiaperChange(engine::GameObject& root);
void BuildLevel27_ChangeDiaper(engine::GameObject& root);
void BuildLevel28_ChangeDiaperAndCloth(engine::GameObject& root);
void BuildLevel29_roastedChicken(engine::GameObject& root);

// Builds the script and objects of the level whose script is `script`; false when that
// script has no builder yet.
bool BuildStoryLevel(std::string_view script, engine::GameObject& root);

}  // namespace content
