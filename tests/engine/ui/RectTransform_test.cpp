/*
 * Checks how anchors, pivot, anchored position and size delta combine into a screen rect. Anchors
 * are fractions of the parent rect, the size delta is added to the span between them, and the
 * pivot is the point of the rect that the anchored position places. Expected numbers assume a
 * 1920x1080 screen at scale 1, where canvas units equal pixels. The later tests change a parent, a
 * transform position or a scale, and read the rect again to see that it follows.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

// Compares with a small tolerance because the rect comes out of float arithmetic on anchors,
// pivots and scale.
void ExpectRect(const UiRect& r, glm::vec2 min, glm::vec2 size) {
    EXPECT_NEAR(r.min.x, min.x, 1e-3f);
    EXPECT_NEAR(r.min.y, min.y, 1e-3f);
    EXPECT_NEAR(r.size.x, size.x, 1e-3f);
    EXPECT_NEAR(r.size.y, size.y, 1e-3f);
}

// The first five vectors are the inputs, and screenMin and screenSize are the rect they must
// produce.
struct LayoutCase {
    const char* what;
    glm::vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    glm::vec2 screenMin, screenSize;
};

class RectTransformTest : public UiTest {
protected:
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* root = RootOf(canvas);
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectOnScreen) {
    // Pinned top-right: the pivot lands at (1920 - 20, 1080 - 30), and being the top-right corner
    // it puts the minimum at (1900 - 100, 1050 - 50) = (1800, 1000). Stretched: the anchors span
    // the whole parent, so the size is 1920 - 40 by 1080 - 20, with half of each margin on either
    // side. The bottom bar mixes both: stretched in width, fixed at 80 in height.
    const LayoutCase cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {860, 490},
         {200, 100}},
        {"pivot at bottom-left",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {10, 20},
         {200, 100},
         {970, 560},
         {200, 100}},
        {"pinned top-right",
         {1, 1},
         {1, 1},
         {1, 1},
         {-20, -30},
         {100, 50},
         {1800, 1000},
         {100, 50}},
        {"stretched with a margin",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -20},
         {20, 10},
         {1880, 1060}},
        {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 80}, {0, 10}, {1920, 80}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform* r = MakeRect(c.what, root);
        r->SetAnchors(c.anchorMin, c.anchorMax);
        r->SetPivot(c.pivot);
        r->SetSizeDelta(c.sizeDelta);
        // Set last, so the read-back below checks a value that no later setter has touched.
        r->SetAnchoredPosition(c.anchored);
        ExpectRect(r->GetScreenRect(), c.screenMin, c.screenSize);
        EXPECT_NEAR(r->anchoredPosition().x, c.anchored.x, 1e-3f);
        EXPECT_NEAR(r->anchoredPosition().y, c.anchored.y, 1e-3f);
    }
}

TEST_F(RectTransformTest, ChildIsLaidOutInsideItsParent) {
    RectTransform* panel = MakeRect("Panel", root, {Anchor::Center, {0, 0}, {400, 200}});
    RectTransform* child = MakeRect("Child", panel, {Anchor::BottomLeft, {10, 10}, {50, 50}});
    ExpectRect(panel->GetScreenRect(), {760, 440}, {400, 200});
    ExpectRect(child->GetScreenRect(), {770, 450}, {50, 50});
    // Contains takes screen pixels, not local units. The child starts at x = 770, so 771 is inside
    // and 769 is just outside.
    EXPECT_TRUE(child->Contains({771, 451}));
    EXPECT_FALSE(child->Contains({769, 451}));
}

TEST_F(RectTransformTest, ChildrenKeepTheirAnchorsWhenTheParentResizes) {
    RectTransform* panel = MakeRect("Panel", root, {Anchor::Center, {0, 0}, {400, 200}});
    RectTransform* corner = MakeRect("Corner", panel, {Anchor::TopRight, {-5, -5}, {20, 20}});
    RectTransform* fill = MakeRect("Fill", panel);
    fill->Stretch({10, 10}, {10, 10});
    // The panel grows around its centre to x 660..1260 and y 390..690. The corner moves to 1260 -
    // 5 - 20 = 1235 and 690 - 5 - 20 = 665, and the fill keeps its margins of 10, giving 600 - 20
    // = 580 by 300 - 20 = 280.
    panel->SetSizeDelta({600, 300});
    ExpectRect(corner->GetScreenRect(), {1235, 665}, {20, 20});
    ExpectRect(fill->GetScreenRect(), {670, 400}, {580, 280});
    EXPECT_EQ(corner->anchoredPosition(), glm::vec2(-5, -5));
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheRect) {
    RectTransform* r = MakeRect("R", root, {Anchor::Center, {0, 0}, {100, 100}});
    EXPECT_EQ(r->screenPosition(), kCenter);
    r->transform->SetPosition({100, 200, 0});  // world space under a canvas is screen pixels
    ExpectRect(r->GetScreenRect(), {50, 150}, {100, 100});
    // Moving the transform has to be turned back into an anchored position, here the distance from
    // the centre anchor: -860 and -340.
    EXPECT_NEAR(r->anchoredPosition().x, 100 - 960, 1e-3f);
    EXPECT_NEAR(r->anchoredPosition().y, 200 - 540, 1e-3f);
}

TEST_F(RectTransformTest, ScaleGrowsTheRectAboutItsPivot) {
    RectTransform* r = MakeRect("R", root, {Anchor::BottomLeft, {100, 100}, {50, 20}});
    r->transform->SetLocalScale({2, 2, 1});
    // The pivot is the bottom-left corner, so that corner stays at (100, 100) while the size
    // doubles.
    ExpectRect(r->GetScreenRect(), {100, 100}, {100, 40});
    // Inside only because of the scale: unscaled, the rect would end at (150, 120).
    EXPECT_TRUE(r->Contains({195, 135}));
    r->transform->SetLocalScale({0, 0, 0});
    // A rect scaled to zero contains nothing, not even its own pivot point.
    EXPECT_FALSE(r->Contains({100, 100}));
}

}  // namespace
}  // namespace engine::test
