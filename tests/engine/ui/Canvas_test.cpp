/*
 * Checks how a canvas turns screen pixels into canvas units, lays out its content and lists what
 * to draw. The scale factor comes from the screen size, the reference size and the match value,
 * and it multiplies the sizes and offsets of the rects below the canvas. DrawList then walks the
 * hierarchy and gives the graphics in paint order, with the clip rect a mask puts on them. Tests
 * change Camera::screenSize and read rects straight afterwards, without running a frame.
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiBuilder.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

TEST(Canvas, ScaleFactorBlendsWidthAndHeightRatios) {
    struct Case {
        CanvasScaleMode mode;
        glm::vec2 screen;
        glm::vec2 reference;
        float match;
        float expected;
    };
    const auto scaled = CanvasScaleMode::ScaleWithScreenSize;
    // The two ratios are blended by powers, not averaged. For 960x1080 against 1920x1080 they are
    // 0.5 and 1, so match 0 gives 0.5, match 1 gives 1, and match 0.5 gives sqrt(0.5 * 1) =
    // 0.7071. A zero reference size falls back to 1. ConstantPixelSize ignores both sizes and
    // returns the last argument, 1.5.
    const Case cases[] = {
        {scaled, {1920, 1080}, {1920, 1080}, 0.5f, 1.0f},
        {scaled, {1280, 720}, {1920, 1080}, 0.5f, 2.0f / 3.0f},
        {scaled, {3840, 2160}, {1920, 1080}, 0.5f, 2.0f},
        {scaled, {960, 1080}, {1920, 1080}, 0.0f, 0.5f},
        {scaled, {960, 1080}, {1920, 1080}, 1.0f, 1.0f},
        {scaled, {960, 1080}, {1920, 1080}, 0.5f, 0.70710678f},
        {scaled, {1920, 1080}, {0, 0}, 0.5f, 1.0f},
        {CanvasScaleMode::ConstantPixelSize, {1280, 720}, {1920, 1080}, 0.5f, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        EXPECT_NEAR(Canvas::ComputeScaleFactor(c.mode, c.screen, c.reference, c.match, 1.5f),
                    c.expected, 1e-5f);
    }
}

class CanvasTest : public UiTest {
protected:
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* root = RootOf(canvas);

    // Names the graphics in paint order, back to front, so one comparison covers both which ones
    // are drawn and their order.
    std::vector<std::string> DrawOrder() const {
        std::vector<std::string> names;
        for (const UiDrawItem& item : canvas->DrawList())
            names.push_back(item.graphic->name());
        return names;
    }
};

TEST_F(CanvasTest, CoversTheScreenInCanvasUnits) {
    Camera::screenSize = {1280, 720};
    // 1280 / 1920 and 720 / 1080 are both 2/3, so the canvas still measures 1920x1080 units and
    // the 300x150 button covers 200x100 pixels around x = 640.
    EXPECT_NEAR(canvas->scaleFactor(), 2.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(canvas->size().x, 1920, 1e-2f);
    EXPECT_NEAR(canvas->size().y, 1080, 1e-2f);
    RectTransform* button = MakeRect("Button", root, {Anchor::Center, {0, 0}, {300, 150}});
    const UiRect r = button->GetScreenRect();
    EXPECT_NEAR(r.min.x, 640 - 100, 1e-2f);
    EXPECT_NEAR(r.size.x, 200, 1e-2f);
    EXPECT_NEAR(r.size.y, 100, 1e-2f);
}

TEST_F(CanvasTest, WidgetPinnedToACornerFollowsAScreenResize) {
    canvas->matchWidthOrHeight = 1.0f;  // a wider screen gives more canvas width, scale 1
    RectTransform* pause = MakeRect("Pause", root, {Anchor::TopRight, {-20, -20}, {80, 80}});
    Camera::screenSize = {2400, 1080};
    // The canvas is now 2400 units wide at scale 1, so the right edge is 2400 - 20 = 2380 and the
    // top edge 1080 - 20 = 1060.
    const UiRect r = pause->GetScreenRect();
    EXPECT_NEAR(r.max().x, 2380, 1e-2f);
    EXPECT_NEAR(r.max().y, 1060, 1e-2f);
    EXPECT_EQ(pause->anchoredPosition(), glm::vec2(-20, -20));
}

TEST_F(CanvasTest, ItsOwnRectCannotBeEditedByHand) {
    LogCapture capture(LogCapture::Quiet);
    root->SetSizeDelta({10, 10});
    root->Place(Anchor::BottomLeft, {5, 5}, {10, 10});
    // Each of the two edits is refused with its own log line, and the rect still covers the whole
    // screen.
    EXPECT_EQ(capture.Count("laid out by its canvas"), 2u);
    EXPECT_EQ(root->GetScreenRect(), (UiRect{{0, 0}, {1920, 1080}}));
}

TEST(Canvas, ContentBuiltBeforeTheCanvasWakesKeepsItsLayout) {
    UiFixture ui;
    Camera::screenSize = {1280, 720};  // scale 2/3
    // Until EndConstruction the canvas has not woken, so the children get their layout values
    // before the final scale applies. Those values must be kept as canvas units and not as pixels.
    ui.world.BeginConstruction();
    Canvas* canvas = MakeCanvas("HUD");
    RectTransform* pause =
        MakeRect("Pause", RootOf(canvas), {Anchor::TopRight, {-30, -30}, {90, 90}});
    RectTransform* icon = MakeRect("Icon", pause, {Anchor::BottomLeft, {0, 0}, {30, 30}});
    ui.world.EndConstruction();
    const UiRect r = pause->GetScreenRect();
    // At scale 2/3 the offset of 30 becomes 20 pixels and the size of 90 becomes 60.
    EXPECT_NEAR(r.max().x, 1280 - 20, 1e-2f);
    EXPECT_NEAR(r.max().y, 720 - 20, 1e-2f);
    EXPECT_NEAR(r.size.x, 60, 1e-2f);
    // The icon is pinned to the bottom-left corner of its parent with no offset, so the two
    // minimum corners must meet even two levels down.
    EXPECT_NEAR(icon->GetScreenRect().min.x, r.min.x, 1e-2f);
    EXPECT_NEAR(icon->GetScreenRect().min.y, r.min.y, 1e-2f);
}

TEST_F(CanvasTest, DrawsParentsFirstThenChildrenInSiblingOrder) {
    Image* a = MakePanel("A", root, glm::vec4(1));
    MakePanel("B", a->rectTransform(), glm::vec4(1));
    Image* c = MakePanel("C", a->rectTransform(), glm::vec4(1));
    MakePanel("C1", c->rectTransform(), glm::vec4(1));
    Image* d = MakePanel("D", root, glm::vec4(1));
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"A", "B", "C", "C1", "D"}));

    // An inactive object takes its whole subtree out of the list, whereas a disabled graphic drops
    // out alone. B and C therefore go, C1 stays, and D moves to the front as the first sibling.
    a->transform->Find("B")->gameObject->SetActive(false);
    c->SetEnabled(false);  // its children still draw
    d->transform->SetSiblingIndex(0);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"D", "A", "C1"}));

    canvas->SetEnabled(false);
    EXPECT_TRUE(DrawOrder().empty());
}

TEST_F(CanvasTest, RectMaskClipsDescendantsToItsRect) {
    Image* view = MakeImage("View", root, {Anchor::Center, {0, 0}, {200, 100}});
    view->gameObject->AddComponent<RectMask>();
    MakeImage("Item", view->rectTransform(), {Anchor::Center, {0, 0}, {400, 400}});
    const std::vector<UiDrawItem> items = canvas->DrawList();
    ASSERT_EQ(items.size(), 2u);
    // The mask does not clip the graphic on its own object, just what lies below it. The clip is
    // the view's screen rect: 960 - 100 = 860 and 540 - 50 = 490.
    EXPECT_FALSE(items[0].clipped);
    EXPECT_TRUE(items[1].clipped);
    EXPECT_EQ(items[1].clip, (UiRect{{860, 490}, {200, 100}}));
}

}  // namespace
}  // namespace engine::test
