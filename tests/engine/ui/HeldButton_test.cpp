/*
 * Checks that a held button stays pressed from the first finger down to the last finger up, and
 * that each hold raises one pressed and one released event. The listeners write both events into
 * one list, so a test can compare their order and number together. Pointer events wait for
 * Frame(), but switching the component off acts immediately.
 */
#include "engine/ui/HeldButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

using Calls = std::vector<std::string>;

class HeldButtonTest : public UiTest {
protected:
    Calls calls;
    Canvas* canvas = MakeCanvas("Canvas");
    HeldButton* hold = MakeHeldButton("Hold", RootOf(canvas), {Anchor::Center, {0, 0}, {200, 200}});

    // The base class and the members above are ready before this body runs, so hold already exists
    // when the listeners are attached.
    HeldButtonTest() {
        hold->onPressed.AddListener([this] { calls.push_back("pressed"); });
        hold->onReleased.AddListener([this] { calls.push_back("released"); });
    }
};

TEST_F(HeldButtonTest, PressedWhileAFingerIsHeldWhereverItMoves) {
    router.PointerDown(0, kCenter);
    Frame();
    EXPECT_TRUE(hold->Pressed);
    router.PointerMove(0, {10, 10});  // off the button, still held
    Frame();
    EXPECT_TRUE(hold->Pressed);
    router.PointerUp(0, {10, 10});
    Frame();
    EXPECT_FALSE(hold->Pressed);
    EXPECT_EQ(calls, (Calls{"pressed", "released"}));
}

TEST_F(HeldButtonTest, ReleasedWhenTheLastFingerLifts) {
    router.PointerDown(0, kCenter);
    router.PointerDown(1, kCenter + glm::vec2(20, 0));
    // Both presses and the first release are handled in the same frame. Finger 1 still holds the
    // button, so no release is raised, and the second press adds no event either.
    router.PointerUp(0, kCenter);
    Frame();
    EXPECT_TRUE(hold->Pressed);
    router.PointerUp(1, kCenter);
    Frame();
    EXPECT_FALSE(hold->Pressed);
    EXPECT_EQ(calls, (Calls{"pressed", "released"}));
}

TEST_F(HeldButtonTest, SwitchingOffReleases) {
    router.PointerDown(0, kCenter);
    Frame();
    // No Frame() follows, since disabling has to end the hold and raise the released event by
    // itself.
    hold->SetEnabled(false);
    EXPECT_FALSE(hold->Pressed);
    EXPECT_EQ(calls, (Calls{"pressed", "released"}));
}

}  // namespace
}  // namespace engine::test
