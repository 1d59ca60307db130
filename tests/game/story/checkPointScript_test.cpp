/*
 * Moves one body in and out of a checkpoint trigger, changing its tag between visits, and counts
 * how often the event fires. The checkpoint reacts to the player's tag, fires its listeners, drops
 * them and switches its own object off.
 */
#include "game/story/checkPointScript.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace game {
namespace {

TEST(checkPointScript, FiresOnceForThePlayerAndSwitchesItselfOff) {
    engine::World world;
    world.BeginConstruction();
    engine::GameObject* point = engine::GameObject::Create("CheckPoint");
    point->AddComponent<engine::BoxCollider>()->isTrigger = true;
    auto* check = point->AddComponent<checkPointScript>();
    engine::GameObject* body = engine::GameObject::Create("Body");
    body->AddComponent<engine::BoxCollider>();
    body->AddComponent<engine::Rigidbody>()->isKinematic = true;
    // Starts well outside the trigger, so that the first move to the origin is an entry.
    body->transform()->SetPosition({10, 0, 0});
    world.EndConstruction();
    int fired = 0;
    check->_checkEvent.AddListener([&] { ++fired; });
    world.RunFrames(2);

    struct Step {
        const char* tag;
        int firedAfter;
        bool armedAfter;
    };
    // Another body passes unnoticed; the player fires it once; back on, it fires no old listener.
    for (const Step& s : {Step{"car", 0, true}, Step{"Player", 1, false}}) {
        SCOPED_TRACE(s.tag);
        body->tag = s.tag;
        body->transform()->SetPosition({0, 0, 0});
        world.RunFrames(3);
        EXPECT_EQ(fired, s.firedAfter);
        EXPECT_EQ(point->activeSelf(), s.armedAfter);
        // Leaves again so that the next visit is a new entry and not a continued overlap.
        body->transform()->SetPosition({10, 0, 0});
        world.RunFrames(3);
    }
    point->SetActive(true);
    body->transform()->SetPosition({0, 0, 0});
    world.RunFrames(3);
    EXPECT_EQ(fired, 1);
    // The object is off again, which shows that the entry was handled although no listener was
    // left to count it.
    EXPECT_FALSE(point->activeSelf());
}

}  // namespace
}  // namespace game
