// StoryHud: what the home canvas shows for story levels beyond the shared HUD: the action
// button the interaction ray offers, the first level's tutorial hints, and the goal marker.
#pragma once

namespace game {
class referenceManager;
}

namespace content {

struct Hud;
struct SharedWorld;

// Puts the interaction ray on the player's camera and builds the story canvas pieces; fills
// the hub's fields. Must come before anything that takes the ray (the home chores' doors).
void BuildStoryHud(const SharedWorld& world, const Hud& hud, game::referenceManager& hub);

}  // namespace content
