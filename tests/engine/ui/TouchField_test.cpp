/*
 * Checks the drag distances a touch field reports. TouchDist holds the movement of the latest
 * frame, while TakeDrag returns what has gathered over several frames and empties it. Switching
 * the field off clears both and forgets the finger.
 */
#include "engine/ui/TouchField.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

class TouchFieldTest : public UiTest {
protected:
    Canvas* canvas = MakeCanvas("Canvas");
    // Stretched over the whole canvas with no margin, so the centre and the points near it all hit
    // the field.
    TouchField* look = MakeTouchField("Look", RootOf(canvas), {Anchor::Stretch, {0, 0}, {0, 0}});
};

TEST_F(TouchFieldTest, TouchDistIsTheDragOfThisFrameOnly) {
    router.PointerDown(0, kCenter);
    Frame();
    EXPECT_TRUE(look->Pressed);
    EXPECT_EQ(look->TouchDist, glm::vec2(0));

    router.PointerMove(0, kCenter + glm::vec2(10, 5));
    // Two moves in one frame count as the total from the last frame's position, so the result is
    // (15, 5) and not the last step of (5, 0).
    router.PointerMove(0, kCenter + glm::vec2(15, 5));
    Frame();
    EXPECT_EQ(look->TouchDist, glm::vec2(15, 5));

    Frame();
    EXPECT_EQ(look->TouchDist, glm::vec2(0)) << "a held finger that does not move looks nowhere";

    router.PointerUp(0, kCenter + glm::vec2(15, 5));
    Frame();
    EXPECT_FALSE(look->Pressed);
    EXPECT_EQ(look->TouchDist, glm::vec2(0));
}

TEST_F(TouchFieldTest, TakeDragHandsOnEveryDragOnceAcrossFrames) {
    router.PointerDown(0, kCenter);
    Frame();
    router.PointerMove(0, kCenter + glm::vec2(10, 0));
    Frame();
    router.PointerMove(0, kCenter + glm::vec2(25, -5));
    Frame();
    // The first frame added (10, 0) and the second (15, -5).
    EXPECT_EQ(look->TakeDrag(), glm::vec2(25, -5)) << "what two frames gathered";
    EXPECT_EQ(look->TakeDrag(), glm::vec2(0)) << "taken once";

    router.PointerMove(0, kCenter + glm::vec2(30, -5));
    Frame();
    // The move before this gathered (5, 0), which must not turn up once the field is active again.
    look->gameObject->SetActive(false);
    look->gameObject->SetActive(true);
    EXPECT_EQ(look->TakeDrag(), glm::vec2(0)) << "switching off drops it";
}

TEST_F(TouchFieldTest, SwitchingOffClearsPressAndDistance) {
    router.PointerDown(0, kCenter);
    Frame();
    router.PointerMove(0, kCenter + glm::vec2(40, 0));
    Frame();
    ASSERT_NE(look->TouchDist, glm::vec2(0));

    look->gameObject->SetActive(false);
    // Read without a Frame() in between, because deactivating has to clear the state at once.
    EXPECT_FALSE(look->Pressed);
    EXPECT_EQ(look->TouchDist, glm::vec2(0));

    look->gameObject->SetActive(true);
    // The router still has this finger down, but the field gave up the press when it was switched
    // off, so a new press is needed to look again.
    router.PointerMove(0, kCenter + glm::vec2(80, 0));  // the old finger no longer looks
    Frame();
    EXPECT_FALSE(look->Pressed);
    EXPECT_EQ(look->TouchDist, glm::vec2(0));
}

}  // namespace
}  // namespace engine::test
