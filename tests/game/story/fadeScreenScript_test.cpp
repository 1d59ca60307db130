/*
 * Checks that the fade screen switches itself off two seconds after it was last switched on, even
 * when an earlier showing was cut short.
 */
#include "game/story/fadeScreenScript.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

TEST(fadeScreenScript, StaysAFullTwoSecondsFromEachSwitchOn) {
    struct Case {
        const char* name;
        double offAfter;  // switched off early after this long (0: never)
        double offFor;    // and left off this long before coming on again
    };
    const Case cases[] = {
        {"left alone", 0.0, 0.0},
        {"off early, on at once", 1.5, 0.0},
        {"off early, on later", 1.0, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World world;
        engine::GameObject* fade = engine::GameObject::Create("FadeScreen");
        // Off before the component is added, so its first switch-on is the SetActive(true) below.
        fade->SetActive(false);
        fade->AddComponent<fadeScreenScript>();
        fade->SetActive(true);
        if (c.offAfter > 0.0) {
            world.RunSeconds(c.offAfter, kFrame);
            fade->SetActive(false);
            world.RunSeconds(c.offFor, kFrame);
            fade->SetActive(true);
        }
        // A timer left from the first showing would end too soon: after 1.5 s on, it would hide
        // the screen 0.5 s into the second showing, and this check would fail.
        world.RunSeconds(2.0 - 2 * kFrame, kFrame);
        EXPECT_TRUE(fade->activeSelf());
        world.RunSeconds(3 * kFrame, kFrame);
        EXPECT_FALSE(fade->activeSelf());
    }
}

}  // namespace
}  // namespace game
