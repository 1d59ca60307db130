/*
 * Checks that FixedButton's Pressed flag follows the pointer that went down on it, using simulated
 * pointer events with a frame after each step. A press counts until release even if the pointer
 * slides off.
 */
#include "game/interaction/FixedButton.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "tests/engine/ui/UiFixture.h"

namespace game {
namespace {

using engine::Anchor;

class FixedButtonTest : public engine::test::UiTest {
protected:
    // The canvas must be declared before the button, because members are initialised in order and
    // the button is created under it.
    engine::Canvas* canvas = engine::MakeCanvas("Canvas");
    FixedButton* jump =
        engine::MakeImage("Jump", engine::RootOf(canvas), {Anchor::Center, {0, 0}, {200, 200}})
            ->gameObject->AddComponent<FixedButton>();
};

TEST_F(FixedButtonTest, PressedWhileHeldEvenOffTheButton) {
    router.PointerDown(0, kCenter);
    Frame();
    EXPECT_TRUE(jump->Pressed);
    router.PointerMove(0, {10, 10});
    Frame();
    EXPECT_TRUE(jump->Pressed);
    router.PointerUp(0, {10, 10});
    Frame();
    EXPECT_FALSE(jump->Pressed);
}

TEST_F(FixedButtonTest, TapLeavesItReleased) {
    // Down and up both arrive before the frame, so no press may be left over.
    router.Tap(kCenter);
    Frame();
    EXPECT_FALSE(jump->Pressed);
}

TEST_F(FixedButtonTest, PressElsewhereDoesNotPressIt) {
    router.PointerDown(0, {10, 10});
    Frame();
    EXPECT_FALSE(jump->Pressed);
}

}  // namespace
}  // namespace game
