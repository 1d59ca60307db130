// ChoreRooms: the house's pieces for the dishes, the feeder and changing clothes.
//
// The kitchen sink with its running tap and the dish rack above it, the sink camera with the
// arms that wash (plate, glass, feeder, sponge), the feeding corner by the kitchen's south wall,
// the wardrobe opened up with a sliding door, the dresses and dishes the player carries, and
// the mother's two full-body models made ready to walk (animator, hand poses, navigation agent,
// the dress each carries, the office dress she picked). Fills the reference hub's fields.
// Comes after the home chores, whose hands and doors it uses.
#pragma once

#include "content/Build.h"

namespace game {
class referenceManager;
}

namespace content {

struct SharedWorld;

void BuildChoreRooms(const SharedWorld& world, game::referenceManager& hub);

}  // namespace content

// The colours of these chores' things, shared with the levels that use them.
namespace content::chores {
inline constexpr Paint CleanPlate{"CleanPlate", {0.98f, 0.98f, 1.0f, 1.0f}};
inline constexpr Paint DirtyPlate{"DirtyPlate", {0.80f, 0.68f, 0.48f, 1.0f}};
inline constexpr Paint DirtyGlass{"DirtyGlass", {0.92f, 0.70f, 0.72f, 0.6f}};
inline constexpr Paint Feeder{"Feeder", {0.92f, 0.96f, 1.0f, 0.8f}};
inline constexpr Paint FeederDirty{"FeederDirty", {0.78f, 0.72f, 0.55f, 0.9f}};
inline constexpr Paint Teat{"Teat", {0.90f, 0.70f, 0.40f, 1.0f}};
inline constexpr Paint Cap{"FeederCap", {0.45f, 0.75f, 0.95f, 1.0f}};
inline constexpr Paint Water{"Water", {0.55f, 0.78f, 0.98f, 0.6f}};
inline constexpr Paint Sponge{"Sponge", {0.98f, 0.85f, 0.20f, 1.0f}};
inline constexpr Paint Formula{"Formula", {0.30f, 0.55f, 0.90f, 1.0f}};
inline constexpr Paint Sleeve{"Sleeve", {0.85f, 0.33f, 0.30f, 1.0f}, Pattern::Fabric};
inline constexpr Paint OfficeDress1{"OfficeDress1", {0.16f, 0.22f, 0.42f, 1.0f}, Pattern::Fabric};
inline constexpr Paint OfficeDress2{"OfficeDress2", {0.52f, 0.12f, 0.22f, 1.0f}, Pattern::Fabric};
inline constexpr Paint HomeDress{"HomeDress", {0.95f, 0.62f, 0.70f, 1.0f}, Pattern::Fabric};

// A dress on its hanger in the wardrobe, `along` its rail; its clothID is `id`. Its first
// child's first child is a part of it to show a picture on. The caller makes it usable.
Build HangingDress(const char* name, engine::Transform* wardrobe, float along, const Paint& p,
                   int id);
// The corridor camera of the changing scenes: the way from the bedroom to the washroom, seen
// from the front of the dining room.
Build CorridorCam(Build& root);
// The box a hanging dress is aimed by, and where it sits.
inline constexpr glm::vec3 kDressSize{0.3f, 0.9f, 0.27f};
inline constexpr glm::vec3 kDressCenter{-0.05f, 0.0f, 0.0f};

}  // namespace content::chores
