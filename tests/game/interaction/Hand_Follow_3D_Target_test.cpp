/*
 * Checks how a canvas marker follows a world object and how a drawn hand eases towards that
 * marker. The fixture builds the canvas, camera, cup and both rects, then tests move the cup or
 * the hand, run a few frames and read anchored positions. The follower works out its bounds from
 * the canvas, so the expected numbers hold only for this canvas size.
 */
#include "game/interaction/Hand_Follow_3D_Target.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "tests/engine/ui/UiFixture.h"

namespace game {
namespace {

using engine::Anchor;

// A 1920x1080 canvas, a camera at the origin looking along +Z, and a marker with the drawn
// hand under it following a cup 10 units ahead.
class Hand_Follow_3D_TargetTest : public engine::test::UiTest {
protected:
    // Frames of 1/16 s: the drawn hand closes 1/8 of its gap a frame.
    static constexpr double kFrame = 1.0 / 16.0;

    Hand_Follow_3D_TargetTest() {
        world.BeginConstruction();
        engine::Canvas* canvas = engine::MakeCanvas("Tutorial_Canvas");
        marker =
            engine::MakeRect("Marker", engine::RootOf(canvas), {Anchor::Center, {0, 0}, {80, 80}});
        // The hand is a child of the marker with a centred anchor, so its anchored position is the
        // gap between them and (0, 0) means it lies on the marker.
        hand = engine::MakeRect("Hand", marker, {Anchor::Center, {0, 0}, {60, 60}});
        cup = engine::GameObject::Create("Cup")->transform();
        cup->SetPosition({0, 0, 10});
        follow = canvas->gameObject->AddComponent<Hand_Follow_3D_Target>();
        follow->WorldObject = cup;
        follow->UI_Element = marker;
        follow->CanvasRect = engine::RootOf(canvas);
        follow->_Main_Camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        follow->dummy_Hand = hand;
        world.EndConstruction();
    }
    void Frames(int n) { world.RunFrames(n, kFrame); }

    engine::RectTransform* marker = nullptr;
    engine::RectTransform* hand = nullptr;
    engine::Transform* cup = nullptr;
    Hand_Follow_3D_Target* follow = nullptr;
};

TEST_F(Hand_Follow_3D_TargetTest, BoundsComeFromTheCanvasSize) {
    // Half the canvas is 960 by 540, so the margins are 20 on the left, 70 on the right, 100 at
    // the bottom and 20 at the top.
    EXPECT_FLOAT_EQ(follow->Min_X, -940);
    EXPECT_FLOAT_EQ(follow->Max_X, 890);
    EXPECT_FLOAT_EQ(follow->Min_Y, -440);
    EXPECT_FLOAT_EQ(follow->Max_Y, 520);
}

TEST_F(Hand_Follow_3D_TargetTest, MarkerSitsOverTheObjectWithinTheBounds) {
    const struct {
        glm::vec3 cup;
        // A cup 200 units aside at depth 10 is far outside the view, so each of those rows must
        // stop at one bound while the other axis stays at 0.
        glm::vec2 marker;
    } cases[] = {
        {{0, 0, 10}, {0, 0}},     {{200, 0, 10}, {890, 0}},   {{-200, 0, 10}, {-940, 0}},
        {{0, 200, 10}, {0, 520}}, {{0, -200, 10}, {0, -440}},
    };
    for (const auto& c : cases) {
        cup->SetPosition(c.cup);
        Frames(1);
        EXPECT_NEAR(marker->anchoredPosition().x, c.marker.x, 1e-2f) << c.cup.x << "," << c.cup.y;
        EXPECT_NEAR(marker->anchoredPosition().y, c.marker.y, 1e-2f) << c.cup.x << "," << c.cup.y;
    }
}

TEST_F(Hand_Follow_3D_TargetTest, ObjectBehindTheCameraKeepsTheLastPlace) {
    cup->SetPosition({0, 200, 10});
    Frames(1);
    // Followed as usual, a cup at height 0 would bring the marker back to the middle. Reading 520
    // afterwards shows that the place from the frame before was kept.
    cup->SetPosition({0, 0, -10});
    Frames(1);
    EXPECT_EQ(follow->WorldObject_ScreenPosition.x, 0.0f);
    EXPECT_NEAR(marker->anchoredPosition().y, 520, 1e-2f);
}

TEST_F(Hand_Follow_3D_TargetTest, DrawnHandTrailsWhenFarAndSnapsWhenNear) {
    hand->SetAnchoredPosition({300, 0});
    Frames(1);
    // An eighth of 300 is 37.5, which leaves 262.5. From 20 the same easing would leave 17.5, so
    // the exact zero below can only come from the snap.
    EXPECT_NEAR(hand->anchoredPosition().x, 262.5f, 1e-2f);
    hand->SetAnchoredPosition({20, 0});
    Frames(1);
    EXPECT_EQ(hand->anchoredPosition(), glm::vec2(0, 0));
}

TEST_F(Hand_Follow_3D_TargetTest, SwitchOnPutsTheDrawnHandBackOnTheMarker) {
    hand->SetAnchoredPosition({300, 0});
    // No frame runs after the switch, so the hand must be put back while the component is being
    // enabled, not by the easing.
    follow->SetEnabled(false);
    follow->SetEnabled(true);
    EXPECT_EQ(hand->anchoredPosition(), glm::vec2(0, 0));
}

}  // namespace
}  // namespace game
