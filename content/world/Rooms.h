// Rooms: walls, floors and doors for the buildings of the shared world.
//
// Buildings are boxes of rooms; a wall is a run of wall boxes along one axis with gaps where
// doors go (a lintel closes each gap above the door). Everything is solid for the rays.
#pragma once

#include <initializer_list>
#include <string>

#include "content/Build.h"
#include "engine/animation/AnimationClip.h"

namespace content {

inline constexpr float kWallHeight = 2.8f;
inline constexpr float kWallThickness = 0.12f;
inline constexpr float kDoorHeight = 2.05f;

// A door opening in a wall: where along the wall its middle is, and how wide it is.
struct Gap {
    float at;
    float width;
};

enum class WallAxis : std::uint8_t { AlongX, AlongZ };

// A wall on `axis` from `from` to `to`, at `across` on the other axis, with door gaps.
void Wall(engine::Transform* parent, const std::string& name, WallAxis axis, float across,
          float from, float to, std::initializer_list<Gap> gaps = {}, const Paint& p = paint::Wall,
          float height = kWallHeight);

// A floor slab centred at (x, z) of `width` by `depth`, its top at y = 0.
Build Floor(engine::Transform* parent, const std::string& name, float x, float z, float width,
            float depth, const Paint& p = paint::Floor);

// A hinged door: a pivot object at the hinge, holding a "Leaf" of `width` that closes the
// gap toward +X (AlongX walls) or +Z (AlongZ walls). Solid and tagged "door".
Build Door(engine::Transform* parent, const std::string& name, const glm::vec3& hinge,
           WallAxis axis, float width, const Paint& p = paint::Wood);

// The swing of a door built by Door: a clip player on the pivot with the opening and closing
// clips (a quarter turn toward +Z in a second).
struct DoorSwing {
    engine::AnimationClipPtr open;
    engine::AnimationClipPtr close;
};
DoorSwing AddDoorSwing(Build& door);
// A room door the action button opens and closes (doorOpenClose with its swing).
Build RoomDoor(Build door);

}  // namespace content
