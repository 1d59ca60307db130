// HomeChores: the shared world's pieces the morning chores at home use, and the player's hands.
//
// The usable items of the washroom and the home kitchen (toothbrush and paste, the toaster with
// its two loaves, the fridge door and the jam, the shelf spot and the opened jam), the copies of
// items the player holds in her hands with the hand-pose controller and the picks that carry
// them, and the scripted scenes' arms and cameras. Every item starts out of play (collider off,
// component off, untagged); a level script arms it. Fills the reference hub's fields.
#pragma once

namespace game {
class referenceManager;
}

namespace content {

struct SharedWorld;

void BuildHomeChores(const SharedWorld& world, game::referenceManager& hub);

}  // namespace content
