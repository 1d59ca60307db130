/*
 * Checks that walking into the look-around trigger swaps the joystick tutorial for the look-around
 * one, and that this ends after five seconds with the trigger destroyed. Hall builds the tutorial
 * hub, the trigger and a body whose tag the test picks; WalkIn then moves that body into the
 * trigger. The same walk is made with the player's tag and with another one, so the tag decides
 * the result.
 */
#include "game/story/checkPlayer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "game/tutorial/TutorialReferenceManager.h"

namespace game {
namespace {

// The first level's hall: the joystick tutorial showing, the look-around trigger ahead.
struct Hall {
    engine::World world;
    TutorialReferenceManager* tutorials = nullptr;
    engine::GameObject* trigger = nullptr;
    checkPlayer* check = nullptr;
    engine::GameObject* body = nullptr;

    explicit Hall(const std::string& bodyTag) {
        tutorials =
            engine::GameObject::Create("Tutorials")->AddComponent<TutorialReferenceManager>();
        tutorials->joyStickMovementTutorial = engine::GameObject::Create("Stick");
        tutorials->lookAroundTutorial = engine::GameObject::Create("LookAround");
        // The look-around tutorial and its lock start off, so the test can see the trigger turn
        // both on.
        tutorials->lookAroundTutorial->SetActive(false);
        tutorials->lookAroundMovementLock =
            engine::GameObject::Create("LookLock")->AddComponent<engine::Image>();
        tutorials->lookAroundMovementLock->raycastTarget = false;
        trigger = engine::GameObject::Create("LookAroundTrigger");
        trigger->transform()->SetPosition({0, 0, 5});
        trigger->AddComponent<engine::BoxCollider>()->isTrigger = true;
        check = trigger->AddComponent<checkPlayer>();
        body = engine::GameObject::Create("Body");
        body->tag = bodyTag;
        body->AddComponent<engine::BoxCollider>();
        body->AddComponent<engine::Rigidbody>();
        // Settles the scene with the body still at the origin, clear of the trigger at z = 5, so
        // the later move counts as a fresh entry.
        world.RunFrames(2, 0.02);
    }
    // Places the body straight on the trigger; the frames afterwards let physics notice the
    // overlap.
    void WalkIn() {
        body->transform()->SetPosition({0, 0, 5});
        world.RunFrames(2, 0.02);
    }
};

TEST(checkPlayer, ThePlayerSeesTheLookAroundTutorialForFiveSecondsOnce) {
    Hall h("Player");
    h.WalkIn();
    EXPECT_TRUE(h.check->checkLookAround);
    EXPECT_FALSE(h.tutorials->joyStickMovementTutorial->activeSelf());
    EXPECT_TRUE(h.tutorials->lookAroundTutorial->activeSelf());
    EXPECT_TRUE(h.tutorials->lookAroundMovementLock->raycastTarget);
    // The raw pointer in Hall would dangle once the object is destroyed, whereas a Ref then tests
    // false and can be checked safely.
    engine::Ref<engine::GameObject> trigger = h.trigger;
    h.world.RunFrames(24, 0.2);  // 4.8 s in
    EXPECT_TRUE(h.tutorials->lookAroundTutorial->activeSelf());
    // Two more frames of 0.2 s pass the five-second mark at about 5.2 s, where the tutorial must
    // be hidden.
    h.world.RunFrames(2, 0.2);
    EXPECT_FALSE(h.tutorials->lookAroundTutorial->activeSelf());
    EXPECT_FALSE(trigger);
}

// The body has the same collider and path as the player's and differs in its tag alone, so neither
// tutorial may change.
TEST(checkPlayer, OtherBodiesDoNotStartIt) {
    Hall h("MainCam");
    h.WalkIn();
    EXPECT_FALSE(h.check->checkLookAround);
    EXPECT_TRUE(h.tutorials->joyStickMovementTutorial->activeSelf());
    EXPECT_FALSE(h.tutorials->lookAroundTutorial->activeSelf());
}

}  // namespace
}  // namespace game
