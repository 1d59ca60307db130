/*
 * Checks that Event_Invoke_Behaviour raises its event when a body tagged Player enters its trigger
 * volume, and on switch-on if it is set to do so. Volume builds the zone and the body, counts the
 * raises, and moves the body in and out, running frames so that physics can report the contact.
 */
#include "game/interaction/Event_Invoke_Behaviour.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace game {
namespace {

// A trigger volume at the origin and a body tagged `tag` waiting well outside it.
struct Volume {
    engine::World world;
    Event_Invoke_Behaviour* invoker = nullptr;
    engine::BoxCollider* volume = nullptr;
    engine::GameObject* body = nullptr;
    int raised = 0;

    explicit Volume(const char* tag, bool atStart = false) {
        world.BeginConstruction();
        engine::GameObject* zone = engine::GameObject::Create("Zone");
        volume = zone->AddComponent<engine::BoxCollider>();
        volume->isTrigger = true;
        invoker = zone->AddComponent<Event_Invoke_Behaviour>();
        invoker->Is_Invoke_At_Strat = atStart;
        // The callback captures this, so a Volume has to stay where it was built; a copy would
        // leave the count going to the first object.
        invoker->Action_Event.AddConfigured([this] { ++raised; });
        body = engine::GameObject::Create("Body");
        body->tag = tag;
        body->AddComponent<engine::BoxCollider>();
        body->AddComponent<engine::Rigidbody>()->isKinematic = true;
        body->transform()->SetPosition({10, 0, 0});
        world.EndConstruction();
        // Frames run while the body is still at x = 10, so a later WalkIn is a real crossing into
        // the volume.
        world.RunFrames(2);
    }
    void WalkIn() {
        body->transform()->SetPosition({0, 0, 0});
        world.RunFrames(3);
    }
    void WalkOut() {
        body->transform()->SetPosition({10, 0, 0});
        world.RunFrames(3);
    }
};

TEST(Event_Invoke_Behaviour, PlayerEnteringTwiceRaisesOnce) {
    Volume v("Player");
    v.WalkIn();
    v.WalkOut();
    v.WalkIn();
    EXPECT_EQ(v.raised, 1);
    // The volume's collider is switched off after the first raise, which is why the second entry
    // adds nothing.
    EXPECT_FALSE(v.volume->enabled());
}

TEST(Event_Invoke_Behaviour, OtherBodiesDoNotRaise) {
    Volume v("car");
    v.WalkIn();
    EXPECT_EQ(v.raised, 0);
    EXPECT_TRUE(v.volume->enabled());
}

TEST(Event_Invoke_Behaviour, RaisesOnEachSwitchOnWhenSetToInvokeAtStart) {
    Volume v("Untagged", true);
    // The body stays outside throughout, so the counts come from elsewhere: 1 from start-up, 2
    // after switching off and on, 3 from the direct call.
    EXPECT_EQ(v.raised, 1);
    v.invoker->gameObject->SetActive(false);
    v.invoker->gameObject->SetActive(true);
    EXPECT_EQ(v.raised, 2);
    v.invoker->Invoke_Event();
    EXPECT_EQ(v.raised, 3);
}

}  // namespace
}  // namespace game
