/*
 * Checks the weights and positions that IKControl gives its animator for the two hands and the
 * head. Each case builds its own Arms, sets ikActive and some targets on the component, runs a
 * frame and reads the result back from the animator. Both the flag and a target are needed for a
 * pull: with either one missing the weight is zero.
 */
#include "game/story/IKControl.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"

namespace game {
namespace {

using engine::AvatarIKGoal;

// The player's arms at the origin with their animator and three targets.
struct Arms {
    // Must stay the first member: the initializers of right, left and look below create objects,
    // which need the world to exist already.
    engine::World world;
    engine::Animator* animator = nullptr;
    IKControl* ik = nullptr;
    engine::Transform* right = engine::GameObject::Create("Right")->transform();
    engine::Transform* left = engine::GameObject::Create("Left")->transform();
    engine::Transform* look = engine::GameObject::Create("Look")->transform();

    Arms() {
        engine::GameObject* body = engine::GameObject::Create("Arms");
        animator = body->AddComponent<engine::Animator>();
        ik = body->AddComponent<IKControl>();
        ik->animator = animator;
        // The hand targets mirror each other in x, so swapped hands would show up in the
        // positions.
        right->SetPosition({0.3f, 1.0f, 0.5f});
        left->SetPosition({-0.3f, 1.0f, 0.5f});
    }
    float Weight(AvatarIKGoal goal) const { return animator->GetIKPositionWeight(goal); }
};

TEST(IKControl, TheHeadTurnsFullyAtTheTargetAndNotAtAllFromFourUnits) {
    struct Case {
        float distance;
        float weight;
    };
    // The weights fit 1 - distance / 4, held at zero: 2 units give 0.5, and 7 units would give
    // -0.75 but must give 0.
    for (const Case& c :
         std::vector<Case>{{0.0f, 1.0f}, {2.0f, 0.5f}, {4.0f, 0.0f}, {7.0f, 0.0f}}) {
        SCOPED_TRACE(c.distance);
        Arms a;
        a.ik->ikActive = true;
        a.ik->lookObj = a.look;
        a.look->SetPosition({0.0f, 0.0f, c.distance});
        a.world.RunFrames(1);
        EXPECT_FLOAT_EQ(a.animator->GetLookAtWeight(), c.weight);
        // The position is passed on even when the weight is zero.
        EXPECT_EQ(a.animator->GetLookAtPosition(), glm::vec3(0.0f, 0.0f, c.distance));
    }
}

TEST(IKControl, HandsReachTheirTargetsAtFullWeightAndFollowThem) {
    Arms a;
    a.ik->ikActive = true;
    a.ik->rightHandObj = a.right;
    a.ik->LeftHandObj = a.left;
    a.world.RunFrames(1);
    for (AvatarIKGoal goal : {AvatarIKGoal::RightHand, AvatarIKGoal::LeftHand}) {
        EXPECT_FLOAT_EQ(a.Weight(goal), 1.0f);
        EXPECT_FLOAT_EQ(a.animator->GetIKRotationWeight(goal), 1.0f);
    }
    // Only the right target moves. The hand must follow its transform in the next frame, while the
    // left one keeps its place.
    a.right->SetPosition({0.5f, 1.2f, 0.4f});
    a.world.RunFrames(1);
    EXPECT_EQ(a.animator->GetIKPosition(AvatarIKGoal::RightHand), glm::vec3(0.5f, 1.2f, 0.4f));
    EXPECT_EQ(a.animator->GetIKPosition(AvatarIKGoal::LeftHand), glm::vec3(-0.3f, 1.0f, 0.5f));
}

TEST(IKControl, NothingIsPulledWithoutTargetsOrOnceItIsOff) {
    Arms a;
    a.ik->ikActive = true;
    a.world.RunFrames(1);
    EXPECT_FLOAT_EQ(a.Weight(AvatarIKGoal::RightHand), 0.0f);
    EXPECT_FLOAT_EQ(a.animator->GetLookAtWeight(), 0.0f);

    a.ik->rightHandObj = a.right;
    a.ik->LeftHandObj = a.left;
    a.ik->lookObj = a.look;
    a.world.RunFrames(1);
    // Shows that the pull was really on; otherwise the zero weights after switching off would
    // prove nothing.
    ASSERT_FLOAT_EQ(a.Weight(AvatarIKGoal::LeftHand), 1.0f);
    a.ik->ikActive = false;
    a.world.RunFrames(1);
    for (AvatarIKGoal goal : {AvatarIKGoal::RightHand, AvatarIKGoal::LeftHand}) {
        EXPECT_FLOAT_EQ(a.Weight(goal), 0.0f);
        EXPECT_FLOAT_EQ(a.animator->GetIKRotationWeight(goal), 0.0f);
    }
    EXPECT_FLOAT_EQ(a.animator->GetLookAtWeight(), 0.0f);
    EXPECT_EQ(a.ik->rightHandObj, a.right);  // targets stay for the next pick
}

}  // namespace
}  // namespace game
