/*
 * Checks that engageFunc runs the event's listeners and then empties the list, so a second call
 * does nothing until a listener is added.
 */
#include "game/story/engageScript.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {
namespace {

TEST(engageScript, ListenersRunOncePerArming) {
    engine::World world;
    auto* shelf = engine::GameObject::Create("Shelf")->AddComponent<engageScript>();
    int configured = 0;
    int steps = 0;
    shelf->_engageEvent.AddConfigured([&] { ++configured; });
    shelf->_engageEvent.AddListener([&] { ++steps; });
    shelf->engageFunc();
    shelf->engageFunc();
    EXPECT_EQ(configured, 1);  // the whole list is replaced, the scene's listeners too
    EXPECT_EQ(steps, 1);
    shelf->_engageEvent.AddListener([&] { ++steps; });  // armed again
    // Calling by name must reach the same method; the earlier listener is gone, so steps rises by
    // one only.
    EXPECT_TRUE(shelf->CallMethod("engageFunc"));
    EXPECT_EQ(steps, 2);
}

}  // namespace
}  // namespace game
