/*
 * Checks scrolling by drag, by wheel and by code, and how a drag that starts on a button is told
 * apart from a tap. The content is 900 tall in a view of 300, so it can travel 600 units. The
 * normalized position maps that travel to 1 at the top and 0 at the end. Dragging up moves the
 * content up and lowers the value.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

// A 400x300 view in the middle of the screen (x 760..1160, y 390..690) over a list 900 tall,
// scrolled to its top, with one button near the top of the list.
class ScrollRectTest : public UiTest {
protected:
    Canvas* canvas = MakeCanvas("Canvas");
    ScrollRect* scroll =
        MakeScrollView("Recipes", RootOf(canvas), {Anchor::Center, {0, 0}, {400, 300}}, 900);
    Button* button =
        MakeButton("Coffee", scroll->content, "Coffee", {Anchor::Top, {0, -20}, {300, 100}});
    int clicks = 0;

    ScrollRectTest() {
        button->onClick.AddListener([this] { ++clicks; });
    }

    // Presses, moves in two steps within one frame, then releases. The press has its own frame so
    // that it is handled before any movement arrives.
    void Drag(glm::vec2 from, glm::vec2 by) {
        router.PointerDown(0, from);
        Frame();
        router.PointerMove(0, from + by * 0.5f);
        router.PointerMove(0, from + by);
        Frame();
        router.PointerUp(0, from + by);
        Frame();
    }
};

TEST_F(ScrollRectTest, StartsPinnedToTheTop) {
    EXPECT_NEAR(scroll->normalizedPosition().y, 1.0f, 1e-5f);
    // The top edge of the content lies on the top edge of the view, 540 + 150 = 690.
    EXPECT_NEAR(PointerRouter::RectOf(scroll->content).max().y, 690.0f, 1e-3f);
}

TEST_F(ScrollRectTest, DragMovesTheContentAndStopsAtTheEnd) {
    std::vector<float> reported;
    scroll->onValueChanged.AddListener([&](glm::vec2 v) { reported.push_back(v.y); });
    // Starts below the button, which spans y 570 to 670. The content rises from 690 to 810, and
    // 120 of 600 units brings the position to 0.8.
    Drag({960, 450}, {30, 120});  // sideways movement is ignored: the list is vertical
    EXPECT_NEAR(PointerRouter::RectOf(scroll->content).max().y, 810.0f, 1e-3f);
    EXPECT_NEAR(PointerRouter::RectOf(scroll->content).min.x, 760.0f, 1e-3f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 1.0f - 120.0f / 600.0f, 1e-4f);
    EXPECT_FALSE(reported.empty());
    EXPECT_FALSE(scroll->dragging());

    // Far more than the travel that is left, so the content stops with its bottom edge on the
    // view's bottom edge at 390.
    Drag({960, 450}, {0, 2000});
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.0f, 1e-5f);
    EXPECT_NEAR(PointerRouter::RectOf(scroll->content).min.y, 390.0f, 1e-3f);
}

TEST_F(ScrollRectTest, DragThatStartsOnAButtonScrollsInsteadOfClicking) {
    const glm::vec2 onButton = PointerRouter::CenterOf(button->gameObject);
    Drag(onButton, {0, -5});  // under the drag threshold: still a tap
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(scroll->normalizedPosition().y, 1.0f, 1e-5f);

    Drag(onButton, {0, 40});
    // Still 1 from the short drag above: once a drag passes the threshold, the button loses its
    // click and the list gets the movement.
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(scroll->normalizedPosition().y, 1.0f - 40.0f / 600.0f, 1e-4f);
}

TEST_F(ScrollRectTest, ButtonsScrolledOutOfTheViewCannotBeTapped) {
    // Moves the content up by 600, which takes the button's centre from y 620 to 1220, above the
    // view's top edge at 690. The button is still active, so it is the view's clipping that makes
    // it unreachable.
    scroll->SetNormalizedPosition({0, 0});
    const glm::vec2 hidden = PointerRouter::CenterOf(button->gameObject);
    EXPECT_GT(hidden.y, 690.0f);
    EXPECT_EQ(router.FindTopTarget(hidden), nullptr);
    EXPECT_FALSE(router.IsReachable(button->gameObject));
}

TEST_F(ScrollRectTest, WheelScrollsTheList) {
    scroll->scrollSensitivity = 50;
    router.Scroll({960, 540}, {0, -2});  // wheel down: see further down the list
    Frame();
    // Two wheel steps of 50 units move the list by 100 out of 600.
    EXPECT_NEAR(scroll->normalizedPosition().y, 1.0f - 100.0f / 600.0f, 1e-4f);
}

}  // namespace
}  // namespace engine::test
