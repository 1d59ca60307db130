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
void BuildLevel6_DiaperChange(engine::GameObject& root);
void BuildLevel27_ChangeDiaper(engine::GameObject& root);
void BuildLevel28_ChangeDiaperAndCloth(engine::GameObject& root);
void BuildLevel29_roastedChicken(engine::GameObject& root);

// Builds the script and objects of the level whose script is `script`; false when that
// script has no builder yet.
bool BuildStoryLevel(std::string_view script, engine::GameObject& root);

}  // namespace content
