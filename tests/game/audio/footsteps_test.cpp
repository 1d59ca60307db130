/*
 * Checks two components that blink objects by switching them on and off in simulated time. One
 * shows and hides a single child on a fixed two-second beat, the other flips all its children
 * together after waits of 1 to 1.5 s. The tests step the world by a fixed 0.1 s and read the
 * active flags.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "game/audio/footstepSimple.h"
#include "game/audio/footstepsMaterial.h"

namespace game {
namespace {

constexpr double kStep = 0.1;

TEST(footstepSimple, BlinksTwoSecondsOnTwoOffAndStartsAfreshWhenSwitchedOn) {
    engine::World world;
    // The component gets its child after it is added, so the wiring is done inside the
    // construction bracket and the blink starts when the bracket ends.
    world.BeginConstruction();
    auto* guide = engine::GameObject::Create("Guide");
    auto* mark = engine::GameObject::Create("Mark", guide->transform());
    mark->SetActive(false);
    guide->AddComponent<footstepSimple>()->footStepChild = mark;
    world.EndConstruction();
    EXPECT_TRUE(mark->activeSelf());
    struct At {
        double seconds;
        bool shown;
    };
    double now = 0.0;
    for (const At& at : {At{1.9, true}, At{2.1, false}, At{3.9, false}, At{4.1, true},
                         At{5.9, true}, At{6.1, false}}) {
        // Adding 0.5 rounds to the nearest step. For example, (4.1 - 3.9) / 0.1 comes out just
        // under 2 in doubles, and the cast alone would cut it to 1.
        world.RunFrames(static_cast<int>((at.seconds - now) / kStep + 0.5), kStep);
        now = at.seconds;
        EXPECT_EQ(mark->activeSelf(), at.shown) << at.seconds;
    }
    // This happens at 6.1 s with the mark hidden. A fresh two-second count ends at 8.1 s, so the
    // mark must still show after 19 steps and be hidden after 21.
    guide->SetActive(false);
    guide->SetActive(true);  // shown at once; the old blink does not run on beside the new one
    EXPECT_TRUE(mark->activeSelf());
    world.RunFrames(19, kStep);
    EXPECT_TRUE(mark->activeSelf());
    world.RunFrames(2, kStep);
    EXPECT_FALSE(mark->activeSelf());
}

TEST(footstepsMaterial, AllChildrenBlinkTogetherForOneToOneAndAHalfSeconds) {
    engine::World world;
    auto* trail = engine::GameObject::Create("Trail");
    std::vector<engine::GameObject*> steps;
    for (int i = 0; i < 3; ++i)
        steps.push_back(engine::GameObject::Create("Step", trail->transform()));
    auto* blink = trail->AddComponent<footstepsMaterial>();
    int flips = 0;
    // The children are created active, so going dark for the first time counts as a flip.
    bool was = true;
    for (int frame = 0; frame < 100; ++frame) {  // ten seconds
        world.RunFrames(1, kStep);
        EXPECT_GE(blink->time, 1.0f);
        EXPECT_LE(blink->time, 1.5f);
        const bool on = steps[0]->activeSelf();
        for (engine::GameObject* s : steps)
            EXPECT_EQ(s->activeSelf(), on);
        flips += on != was ? 1 : 0;
        was = on;
    }
    EXPECT_GE(flips, 6);   // at least one change every 1.5 s
    EXPECT_LE(flips, 10);  // at most one every second
}

}  // namespace
}  // namespace game
