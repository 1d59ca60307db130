/*
 * Checks how picking up the chicken and putting it down change the arms' pose and the chicken's
 * layer. With SetIkHands on the chicken, a pick passes the hub's two hand targets to the arms.
 * Without it the targets stay as they were, but the pose flag and the layer change all the same.
 * Putting the chicken down clears the flag and returns the layer to 0.
 */
#include "game/story/IKPicks.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "game/core/referenceManager.h"
#include "game/story/IKControl.h"
#include "game/story/SetIkHands.h"

namespace game {
namespace {

// The hub with the chicken's two hand targets, the player's arms and a raw chicken.
struct HomeKitchen {
    engine::World world;
    referenceManager* refs = nullptr;
    IKControl* arms = nullptr;
    engine::GameObject* chicken = nullptr;
    engine::GameObject* leg = nullptr;

    HomeKitchen() {
        refs = engine::GameObject::Create("referenceManager")->AddComponent<referenceManager>();
        refs->ChickenPickLeftIk = engine::GameObject::Create("ChickenLeft")->transform();
        refs->ChickenPickRightIk = engine::GameObject::Create("ChickenRight")->transform();
        arms = engine::GameObject::Create("Arms")->AddComponent<IKControl>();
        chicken = engine::GameObject::Create("RawChicken");
        // A child object, so the tests can see that a layer change reaches below the chicken
        // itself.
        leg = engine::GameObject::Create("Leg", chicken->transform());
    }
};

TEST(IKPicks, TheChickenGoesToTheHeldLayerWithItsHandTargetsAndBack) {
    HomeKitchen k;
    k.chicken->AddComponent<SetIkHands>();
    k.world.RunFrames(1);
    IKPicks::PickChicken(k.chicken, k.arms);
    EXPECT_EQ(k.arms->LeftHandObj, k.refs->ChickenPickLeftIk);
    EXPECT_EQ(k.arms->rightHandObj, k.refs->ChickenPickRightIk);
    EXPECT_TRUE(k.arms->ikActive);
    EXPECT_EQ(k.chicken->layer, 8);
    EXPECT_EQ(k.leg->layer, 8);

    IKPicks::PutChickenDown(k.chicken, k.arms);
    EXPECT_FALSE(k.arms->ikActive);
    EXPECT_EQ(k.chicken->layer, 0);
    EXPECT_EQ(k.leg->layer, 0);
}

TEST(IKPicks, WithoutSetIkHandsThePosesGoOnWithTheOldTargets) {
    HomeKitchen k;
    engine::Transform* held = engine::GameObject::Create("Held")->transform();
    // Only the right target is set, which covers both sides: an old target is kept, and an empty
    // one stays empty.
    k.arms->rightHandObj = held;
    IKPicks::PickChicken(k.chicken, k.arms);
    EXPECT_EQ(k.arms->rightHandObj, held);
    EXPECT_EQ(k.arms->LeftHandObj, nullptr);
    EXPECT_TRUE(k.arms->ikActive);
    EXPECT_EQ(k.leg->layer, 8);
}

}  // namespace
}  // namespace game
