/*
 * Checks what one call to activateObject does to the arms, the copy in the hand, the event
 * listeners and the stored preferences. Each case builds a new Bathroom, sets public fields on the
 * item, calls activateObject directly and reads the results back, so no ray or button takes part.
 * Every Bathroom also installs an empty in-memory preference store, so a key written in one case
 * is gone in the next. The animator test runs a frame instead of picking, because that switch
 * belongs to the item's start.
 */
#include "game/story/pickableObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/PrefKeys.h"
#include "game/story/DiaperID.h"
#include "game/story/IKControl.h"

namespace game {
namespace {

// The player's arms and a red toothbrush with its copy in the hand.
struct Bathroom {
    // Declared first because members are initialised in order: the two targets below are created
    // by their own initialisers, before the constructor body runs, and the world must already
    // exist then.
    engine::World world;
    IKControl* arms = nullptr;
    engine::GameObject* brush = nullptr;
    engine::GameObject* handCopy = nullptr;
    pickableObject* item = nullptr;
    engine::Transform* right = engine::GameObject::Create("RightTarget")->transform();
    engine::Transform* left = engine::GameObject::Create("LeftTarget")->transform();

    Bathroom() {
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
        engine::GameObject* body = engine::GameObject::Create("Arms");
        arms = body->AddComponent<IKControl>();
        arms->animator = body->AddComponent<engine::Animator>();
        brush = engine::GameObject::Create("Brush");
        brush->AddComponent<engine::MeshRenderer>()->materials = {
            engine::MakeMaterial("Plastic", glm::vec4(1, 0, 0, 1))};
        handCopy = engine::GameObject::Create("BrushInHand");
        // White, unlike the red brush, so a copied colour can be told from one left alone.
        handCopy->AddComponent<engine::MeshRenderer>()->materials = {
            engine::MakeMaterial("Plastic", glm::vec4(1.0f))};
        handCopy->SetActive(false);
        item = brush->AddComponent<pickableObject>();
        item->_IK = arms;
        item->handChildObject = handCopy;
    }
};

TEST(pickableObject, APickTakesTheTargetsItHasAndSwitchesTheHandPosesOn) {
    struct Case {
        bool right, left;
        bool ikActive;
    };
    // The last row has no target at all: the hand poses stay off, yet the pick still shows the
    // copy and hides the brush.
    for (const Case& c : std::vector<Case>{
             {true, false, true}, {false, true, true}, {true, true, true}, {false, false, false}}) {
        SCOPED_TRACE(testing::Message() << "right " << c.right << " left " << c.left);
        Bathroom b;
        b.item->IKObject = c.right ? b.right : nullptr;
        b.item->leftIKOBJ = c.left ? b.left : nullptr;
        b.item->activateObject();
        EXPECT_EQ(b.arms->rightHandObj, c.right ? b.right : nullptr);
        EXPECT_EQ(b.arms->LeftHandObj, c.left ? b.left : nullptr);
        EXPECT_EQ(b.arms->ikActive, c.ikActive);
        EXPECT_TRUE(b.handCopy->activeSelf());
        EXPECT_FALSE(b.brush->activeSelf());
    }
}

TEST(pickableObject, EveryPickFiresTheEventAndTheColourGoesToTheHandCopyWhenAsked) {
    for (bool change : {false, true}) {
        Bathroom b;
        b.item->ChangeMaterial = change;
        int picks = 0;
        b.item->_objEvent.AddListener([&] { ++picks; });
        b.item->activateObject();
        // The first pick switched the brush off, so it is put back before it is picked again.
        b.brush->SetActive(true);
        b.item->activateObject();
        EXPECT_EQ(picks, 2);
        const glm::vec4 colour =
            b.handCopy->GetComponent<engine::MeshRenderer>()->sharedMaterial()->color();
        EXPECT_EQ(colour, change ? glm::vec4(1, 0, 0, 1) : glm::vec4(1.0f));
    }
}

TEST(pickableObject, ADiaperStoresItsId) {
    Bathroom b;
    b.item->activateObject();
    // Without a DiaperID component a pick must not even create the key.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(PrefKeys::DiaperID));
    b.brush->SetActive(true);
    b.brush->AddComponent<DiaperID>()->IDdiaper = 3;
    b.item->activateObject();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::DiaperID, -1), 3);
}

TEST(pickableObject, OffAnimatorSwitchesTheArmsAnimatorOffWhenTheItemStarts) {
    for (bool off : {false, true}) {
        Bathroom b;
        b.item->offAnimator = off;
        // The flag was set after AddComponent and still counts, because it is read when the first
        // frame starts the item.
        b.world.RunFrames(1);
        EXPECT_EQ(b.arms->animator->enabled(), !off);
    }
}

TEST(pickableObject, AnItemWithoutHandsOrCopyIsStillPicked) {
    Bathroom b;
    b.item->_IK = nullptr;
    b.item->handChildObject = nullptr;
    // The target and ChangeMaterial are set so that the pick has a reason to reach for the missing
    // arms and the missing copy.
    b.item->IKObject = b.right;
    b.item->ChangeMaterial = true;
    b.item->activateObject();
    EXPECT_FALSE(b.brush->activeSelf());
}

}  // namespace
}  // namespace game
