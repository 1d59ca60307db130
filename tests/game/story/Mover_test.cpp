/*
 * Sends one Mover over a known distance and samples it half way, after arrival and two frames
 * later, covering the path, the curve's lift and the component switching itself off.
 */
#include "game/story/Mover.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {
namespace {

TEST(Mover, ArcsToTheTargetInItsTimeAndSwitchesOff) {
    engine::World world;
    engine::GameObject* item = engine::GameObject::Create("Keys");
    auto* mover = item->AddComponent<Mover>();
    mover->_target = engine::GameObject::Create("Hand")->transform();
    mover->_target->SetPosition({2, 0, 0});
    // Holds 1 and drops to 0 at 0.99, so the lift shows half way along yet is gone when the
    // distance check expects the item on the target.
    mover->newCurve = engine::AnimationCurve::Stepped({{0.0f, 1.0f}, {0.99f, 0.0f}});
    mover->Max_Amplitude = 0.5f;
    mover->fixedTime = 0.5f;
    world.RunSeconds(0.25, 1.0 / 60.0);
    // Half way along, raised by the curve.
    EXPECT_NEAR(item->transform()->position().x, 1.0f, 0.1f);
    EXPECT_GT(item->transform()->position().y, 0.1f);
    world.RunSeconds(0.3, 1.0 / 60.0);
    EXPECT_LT(glm::distance(item->transform()->position(), glm::vec3(2, 0, 0)), 1e-4f);
    world.RunFrames(2);
    EXPECT_FALSE(mover->enabled());
}

}  // namespace
}  // namespace game
