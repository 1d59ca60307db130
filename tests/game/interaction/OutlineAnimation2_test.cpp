/*
 * Checks that the pulse raises the glow's alpha to its upper limit, turns and comes down, leaving
 * the other colour channels as they were.
 */
#include "game/interaction/OutlineAnimation2.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {
namespace {

TEST(OutlineAnimation2, TurnsAtTheTopAndKeepsTheColourItRead) {
    engine::World world;
    auto glow = engine::MakeMaterial("DecayMaterial", glm::vec4(0.0f, 1.0f, 0.0f, 0.6875f));
    auto* pulse = engine::GameObject::Create("Camera")->AddComponent<OutlineAnimation2>();
    pulse->GlowMaterial = glow;
    // One frame adds 0.0625, taking 0.6875 to exactly 0.75, so the direction flips on this frame.
    world.RunFrames(1, 1.0 / 16.0);
    EXPECT_EQ(pulse->IsInvert, -1);
    EXPECT_FLOAT_EQ(glow->GetColor("_Color").a, 0.75f);
    world.RunFrames(1, 1.0 / 16.0);
    EXPECT_FLOAT_EQ(glow->GetColor("_Color").a, 0.6875f);
    EXPECT_EQ(pulse->this_color, glow->GetColor("_Color"));
}

}  // namespace
}  // namespace game
