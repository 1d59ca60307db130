// BabyCare: the shared world's pieces the baby-care chores and the home dinner use.
//
// The baby in her crib (with her moods, her bare body, diaper and pyjamas), the baby on the
// changing table with its powder and the diapers in its first drawer, the baby's wardrobe with
// two shirts, the clothes basket, the corridor's bin with its lid, the kitchen's oven, and the
// copies of these in the player's hands. Every usable item starts out of play; a level script
// arms it. Fills the reference hub's baby-care and home-cooking fields.
#pragma once

#include <string>

#include "content/Build.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace game {
class referenceManager;
}

namespace content {

struct SharedWorld;

// The colours of the baby's things and of dinner; each is one shared material.
namespace babycare {
inline constexpr Paint DiaperClean{"DiaperClean", {0.98f, 0.98f, 1.0f, 1.0f}};
inline constexpr Paint DiaperDirty{"DiaperDirty", {0.80f, 0.68f, 0.32f, 1.0f}};
inline constexpr Paint Shirt1{"BabyShirt1", {0.40f, 0.78f, 0.52f, 1.0f}, Pattern::Fabric};
inline constexpr Paint Shirt2{"BabyShirt2", {0.98f, 0.58f, 0.40f, 1.0f}, Pattern::Fabric};
inline constexpr Paint Pyjama{"BabyPyjama", {0.55f, 0.72f, 0.98f, 1.0f}, Pattern::Fabric};
inline constexpr Paint DirtyHands{"DirtyHands", {0.66f, 0.52f, 0.34f, 1.0f}};
inline constexpr Paint Powder{"BabyPowder", {0.98f, 0.94f, 0.96f, 1.0f}};
// Light wicker, so it stands out on the wooden floor.
inline constexpr Paint Basket{"Basket", {0.95f, 0.88f, 0.66f, 1.0f}, Pattern::Fabric};
// Drawn by nothing but a glow: where something goes.
inline constexpr Paint Unseen{"Unseen", {1.0f, 1.0f, 1.0f, 0.0f}};
inline constexpr Paint ChickenRaw{"ChickenRaw", {0.97f, 0.80f, 0.72f, 1.0f}};
inline constexpr Paint ChickenSalted{"ChickenSalted", {0.98f, 0.86f, 0.80f, 1.0f}, Pattern::Tiles};
inline constexpr Paint ChickenPeppered{
    "ChickenPeppered", {0.86f, 0.70f, 0.58f, 1.0f}, Pattern::Fabric};
inline constexpr Paint ChickenRoast{"ChickenRoast", {0.66f, 0.33f, 0.10f, 1.0f}, Pattern::Fabric};
inline constexpr Paint OvenBody{"OvenBody", {0.18f, 0.19f, 0.21f, 1.0f}};
inline constexpr Paint OvenGlow{"OvenGlow", {1.0f, 0.72f, 0.30f, 1.0f}};
}  // namespace babycare

// The whole chicken: a body with its legs and wings, in `p`, facing +Z.
Build BuildChicken(const std::string& name, engine::Transform* parent, const Paint& p);
// Renderers drawn as skinned meshes carry a glow of their own kind (GlowingMaterial_Setting):
// this one covers every renderer of `b` and below it.
void AddSkinnedGlow(Build& b);
// A skinned mesh on `b` in `p`.
engine::SkinnedMeshRenderer* Skin(Build& b, const engine::Mesh& mesh, const Paint& p);

void BuildBabyCare(const SharedWorld& world, game::referenceManager& hub);

}  // namespace content
