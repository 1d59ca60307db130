/*
 * Checks that activating an object with Ik_Updater enables the linked IKControl and gives it the
 * updater's targets, and that deactivating the object disables the control again. The component
 * switch and ikActive are separate: the updater changes the first and leaves the second raised.
 */
#include "game/story/Ik_Updater.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "game/story/IKControl.h"

namespace game {
namespace {

TEST(Ik_Updater, SwitchedOnItHandsOverItsTargetsAndSwitchedOffItSuspendsThePoses) {
    engine::World world;
    engine::GameObject* lady = engine::GameObject::Create("DayCareGirl");
    auto* ik = lady->AddComponent<IKControl>();
    ik->animator = lady->AddComponent<engine::Animator>();
    ik->ikActive = true;
    engine::Transform* oldLeft = engine::GameObject::Create("OldLeft")->transform();
    ik->LeftHandObj = oldLeft;
    ik->SetEnabled(false);

    engine::GameObject* baby = engine::GameObject::Create("BabyInArms");
    // Inactive while the fields are filled in, so the handover happens at the SetActive(true)
    // below with the targets already set.
    baby->SetActive(false);
    auto* updater = baby->AddComponent<Ik_Updater>();
    updater->_IK_Control = ik;
    updater->RH = engine::GameObject::Create("BabyBack")->transform();
    updater->LookAt = engine::GameObject::Create("BabyFace")->transform();

    baby->SetActive(true);
    EXPECT_TRUE(ik->enabled());
    EXPECT_EQ(ik->rightHandObj, updater->RH);
    EXPECT_EQ(ik->LeftHandObj, oldLeft);  // no LH: the old target stays
    EXPECT_EQ(ik->lookObj, updater->LookAt);
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(ik->animator->GetIKPositionWeight(engine::AvatarIKGoal::RightHand), 1.0f);

    // The control is disabled at once, its targets kept; the zero weight is read after another
    // frame.
    baby->SetActive(false);
    EXPECT_FALSE(ik->enabled());
    EXPECT_TRUE(ik->ikActive);
    EXPECT_EQ(ik->rightHandObj, updater->RH);
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(ik->animator->GetIKPositionWeight(engine::AvatarIKGoal::RightHand), 0.0f);
}

}  // namespace
}  // namespace game
