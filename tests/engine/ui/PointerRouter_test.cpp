/*
 * Checks which object receives a touch and when a press counts as a click. Down, move, up and tap
 * calls are queued, and Frame() runs the input phase that delivers them. The router looks for the
 * top-most raycast target under the point, then hands the event to the nearest object at or above
 * it that handles it. Each pointer id has its own press, so several fingers can work different
 * widgets at once. Button clicks are collected by name in one list, which shows both their order
 * and their number.
 */
#include "engine/ui/PointerRouter.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchField.h"
#include "engine/ui/UiBuilder.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

using Calls = std::vector<std::string>;

class PointerRouterTest : public UiTest {
protected:
    Calls clicks;
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* root = RootOf(canvas);

    // Builds a button that records its own name when clicked. The name is captured by value
    // because the parameter is gone by the time a click arrives.
    Button* AddButton(const std::string& name, RectTransform* parent, const UiPlace& place) {
        Button* b = MakeButton(name, parent, name, place);
        b->onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
};

TEST_F(PointerRouterTest, TapClicksTheTopMostButtonOnly) {
    AddButton("Under", root, {Anchor::Center, {0, 0}, {200, 100}});
    // The later sibling is on top. Over spans x 910 to 1110 and Under 860 to 1060, so the centre
    // at 960 lies in both and 870 in Under alone.
    AddButton("Over", root, {Anchor::Center, {50, 0}, {200, 100}});
    router.Tap(kCenter);
    EXPECT_TRUE(clicks.empty()) << "taps wait for the input phase";
    Frame();
    EXPECT_EQ(clicks, (Calls{"Over"}));
    router.Tap({870, 540});  // only the lower button is there
    Frame();
    EXPECT_EQ(clicks, (Calls{"Over", "Under"}));
}

TEST_F(PointerRouterTest, PanelBlocksTheButtonBehindIt) {
    Button* button = AddButton("Pick", root, {Anchor::Center, {0, 0}, {200, 100}});
    // The panel comes after the button among its siblings, so it is on top. Being half transparent
    // does not matter: raycastTarget decides whether it stops a touch.
    Image* panel = MakePanel("Pause", root, {0, 0, 0, 0.5f});
    router.Tap(kCenter);
    Frame();
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(router.FindTopTarget(kCenter), panel->gameObject);
    // IsReachable asks whether a touch would get to the button, so it turns false although nothing
    // on the button itself has changed.
    EXPECT_FALSE(router.IsReachable(button->gameObject));

    panel->raycastTarget = false;
    EXPECT_TRUE(router.IsReachable(button->gameObject));
    router.Tap(kCenter);
    Frame();
    EXPECT_EQ(clicks, (Calls{"Pick"}));
}

TEST_F(PointerRouterTest, EventsGoToTheNearestParentThatHandlesThem) {
    Button* button = AddButton("Open", root, {Anchor::Center, {0, 0}, {200, 100}});
    Text* label = button->GetComponentInChildren<Text>();
    label->raycastTarget = true;
    // FindTopTarget returns the object that was hit, which is the label. The label does not handle
    // clicks, so the tap climbs to the button above it.
    EXPECT_EQ(router.FindTopTarget(kCenter), label->gameObject);
    router.Tap(kCenter);
    Frame();
    EXPECT_EQ(clicks, (Calls{"Open"}));
}

TEST_F(PointerRouterTest, HigherSortOrderCanvasIsOnTop) {
    Canvas* front = MakeCanvas("Front", 5);
    AddButton("Front", RootOf(front), {Anchor::Center, {0, 0}, {200, 100}});
    // Back is built after Front, so the result shows that the canvas sort order of 5 decides and
    // not the order of creation.
    AddButton("Back", root, {Anchor::Center, {0, 0}, {200, 100}});
    router.Tap(kCenter);
    Frame();
    EXPECT_EQ(clicks, (Calls{"Front"}));
    front->GetComponent<GraphicRaycaster>()->SetEnabled(false);  // lets touches through
    router.Tap(kCenter);
    Frame();
    EXPECT_EQ(clicks, (Calls{"Front", "Back"}));
}

TEST_F(PointerRouterTest, ClickNeedsTheReleaseOverThePressedButton) {
    AddButton("A", root, {Anchor::Center, {-200, 0}, {200, 100}});
    AddButton("B", root, {Anchor::Center, {200, 0}, {200, 100}});
    // Centres of the two buttons: 960 - 200 = 760 and 960 + 200 = 1160.
    const glm::vec2 a{760, 540}, b{1160, 540};

    router.PointerDown(0, a);
    Frame();
    router.PointerMove(0, b);
    router.PointerUp(0, b);
    Frame();
    EXPECT_TRUE(clicks.empty());

    // Sliding off and back again before the release still clicks, because what counts is where the
    // finger is when it lifts.
    router.PointerDown(0, a);
    Frame();
    router.PointerMove(0, b);
    Frame();
    router.PointerMove(0, a);
    router.PointerUp(0, a);
    Frame();
    EXPECT_EQ(clicks, (Calls{"A"}));
}

TEST_F(PointerRouterTest, PressWithoutReleaseIsReleasedByTheNextPress) {
    AddButton("A", root, {Anchor::Center, {0, 0}, {200, 100}});
    router.PointerDown(3, kCenter);
    Frame();
    EXPECT_TRUE(router.IsPointerDown(3));
    // A second press with the same id first ends the old press in place, which gives one click,
    // and then starts a new one. The PointerUp below ends that one, hence two clicks in total.
    router.PointerDown(3, kCenter);  // the frontend lost the release
    Frame();
    EXPECT_EQ(clicks, (Calls{"A"}));
    router.PointerUp(3, kCenter);
    Frame();
    EXPECT_EQ(clicks, (Calls{"A", "A"}));
    EXPECT_FALSE(router.IsPointerDown(3));
}

// Each case switches one thing off; the tap must then click nothing.
struct NoClickCase {
    // Also becomes the last part of the test name, so it must be unique and use only letters,
    // digits and underscores, as GoogleTest requires.
    const char* name;
    std::function<void(Canvas*, Button*)> switchOff;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NoClickCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const NoClickCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds the parameter to the router fixture, so the cases share its canvas, click list and
// AddButton.
class TapIgnoredWhen : public PointerRouterTest, public testing::WithParamInterface<NoClickCase> {};

TEST_P(TapIgnoredWhen, SomethingOnTheWayIsOff) {
    Button* button = AddButton("B", root, {Anchor::Center, {0, 0}, {200, 100}});
    // Runs after the button is complete and before the tap, so the one switch is the only
    // difference from a tap that clicks.
    GetParam().switchOff(canvas, button);
    router.Tap(kCenter);
    Frame();
    EXPECT_TRUE(clicks.empty());
}

// The cases cover the raycaster, the canvas, the button and its image. Inactive objects and
// disabled components are listed separately because they are different switches. The final lambda
// names each test after its case instead of its index.
INSTANTIATE_TEST_SUITE_P(
    PointerRouter, TapIgnoredWhen,
    testing::Values(
        NoClickCase{
            "RaycasterDisabled",
            [](Canvas* c, Button*) { c->GetComponent<GraphicRaycaster>()->SetEnabled(false); }},
        NoClickCase{"CanvasInactive", [](Canvas* c, Button*) { c->gameObject->SetActive(false); }},
        NoClickCase{"CanvasDisabled", [](Canvas* c, Button*) { c->SetEnabled(false); }},
        NoClickCase{"ButtonNotInteractable", [](Canvas*, Button* b) { b->SetInteractable(false); }},
        NoClickCase{"ButtonComponentDisabled", [](Canvas*, Button* b) { b->SetEnabled(false); }},
        NoClickCase{"ButtonInactive", [](Canvas*, Button* b) { b->gameObject->SetActive(false); }},
        NoClickCase{"ImageNotARaycastTarget",
                    [](Canvas*, Button* b) { b->GetComponent<Image>()->raycastTarget = false; }}),
    [](const testing::TestParamInfo<NoClickCase>& p) { return std::string(p.param.name); });

TEST_F(PointerRouterTest, TwoFingersSteerAndLookAtOnce) {
    Joystick* stick = MakeJoystick("Stick", root, {Anchor::BottomLeft, {100, 100}, {200, 200}});
    // The field covers x 1020 to 1920 and the stick x 100 to 300, so each finger starts on its own
    // widget.
    TouchField* look = MakeTouchField("Look", root, {Anchor::Right, {0, 0}, {900, 1080}});
    const glm::vec2 stickCenter = PointerRouter::CenterOf(stick->background);
    const glm::vec2 lookStart{1500, 500};

    router.PointerDown(1, stickCenter);
    router.PointerDown(2, lookStart);
    Frame();
    // 50 pixels up on a stick with a radius of 100 gives a vertical value of 0.5.
    router.PointerMove(1, stickCenter + glm::vec2(0, 50));
    router.PointerMove(2, lookStart + glm::vec2(-30, 10));
    Frame();
    EXPECT_NEAR(stick->Vertical(), 0.5f, 1e-4f);
    EXPECT_EQ(look->TouchDist, glm::vec2(-30, 10));
    EXPECT_TRUE(look->Pressed);

    router.PointerUp(1, stickCenter + glm::vec2(0, 50));
    router.PointerMove(2, lookStart + glm::vec2(-20, 10));
    Frame();
    EXPECT_EQ(stick->Direction(), glm::vec2(0));
    // The distance is measured from the last frame's position: from -30 to -20 is 10 sideways, and
    // the height did not change. Lifting finger 1 has no effect on finger 2.
    EXPECT_EQ(look->TouchDist, glm::vec2(10, 0));
    EXPECT_TRUE(look->Pressed);
}

}  // namespace
}  // namespace engine::test
