/*
 * Checks how a drag on a joystick becomes a direction and a handle position, and what brings both
 * back to the centre. A press and a move are sent through the router in separate frames, then the
 * stick is read. Releasing, deactivating or resetting it must clear the value and the handle
 * together.
 */
#include "engine/ui/Joystick.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

// A stick 200 wide at the centre of the screen: 100 pixels from the centre is full tilt.
class JoystickTest : public UiTest {
protected:
    Canvas* canvas = MakeCanvas("Canvas");
    Joystick* stick = MakeJoystick("Stick", RootOf(canvas), {Anchor::Center, {0, 0}, {200, 200}});

    // Presses at the centre in a frame of its own, then drags by offset pixels. The finger stays
    // down, so call Release() before the next Hold().
    void Hold(glm::vec2 offset) {
        router.PointerDown(0, kCenter);
        Frame();
        router.PointerMove(0, kCenter + offset);
        Frame();
    }
    void Release() {
        router.PointerUp(0, kCenter);
        Frame();
    }
};

TEST_F(JoystickTest, ValueIsTheOffsetFromTheCentreCutToLengthOne) {
    struct Case {
        glm::vec2 offset;
        glm::vec2 value;
    };
    const float d = 0.70710678f;
    // The offset is divided by 100, then shortened if it is longer than 1. {-25, 50} has a length
    // of about 0.56 and passes unchanged, while {100, 100} has 1.41 and is cut to 0.7071 on each
    // axis, keeping its direction.
    const Case cases[] = {
        {{50, 0}, {0.5f, 0}}, {{-25, 50}, {-0.25f, 0.5f}}, {{0, -100}, {0, -1}},
        {{300, 0}, {1, 0}},   {{100, 100}, {d, d}},        {{-400, -400}, {-d, -d}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset.x << ", " << c.offset.y);
        Hold(c.offset);
        EXPECT_NEAR(stick->Horizontal(), c.value.x, 1e-4f);
        EXPECT_NEAR(stick->Vertical(), c.value.y, 1e-4f);
        // The handle follows the cut value and not the finger, so it stays within 100 units of the
        // centre.
        const glm::vec2 handle = stick->handle->anchoredPosition();
        EXPECT_NEAR(handle.x, c.value.x * 100, 1e-2f);
        EXPECT_NEAR(handle.y, c.value.y * 100, 1e-2f);
        Release();
        EXPECT_EQ(stick->Direction(), glm::vec2(0));
        EXPECT_EQ(stick->handle->anchoredPosition(), glm::vec2(0));
    }
}

TEST_F(JoystickTest, RecentresWhenSwitchedOffOrReset) {
    Hold({60, 80});
    ASSERT_NE(stick->Direction(), glm::vec2(0));
    stick->gameObject->SetActive(false);
    EXPECT_EQ(stick->Direction(), glm::vec2(0));
    EXPECT_EQ(stick->handle->anchoredPosition(), glm::vec2(0));
    stick->gameObject->SetActive(true);
    // The router's finger went down before the stick was switched off, so it is lifted here to let
    // the next Hold() begin a new press.
    Release();

    Hold({60, 80});
    // The finger is still down at this point, so the reset itself must let go of it.
    stick->ResetStick();
    EXPECT_EQ(stick->Direction(), glm::vec2(0));
    EXPECT_EQ(stick->handle->anchoredPosition(), glm::vec2(0));
    EXPECT_FALSE(stick->held());
}

TEST_F(JoystickTest, AxisOptionAndDeadZoneShapeTheValue) {
    stick->axes = JoystickAxes::Horizontal;
    Hold({50, 90});
    // The unused axis is dropped before the length is cut. Cutting {0.5, 0.9} first, with its
    // length of 1.03, would give about 0.486 here.
    EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-4f);
    EXPECT_EQ(stick->Vertical(), 0.0f);
    Release();
    stick->axes = JoystickAxes::Both;
    stick->deadZone = 0.2f;
    // The length is about 0.14, below the dead zone of 0.2, so the value is exactly zero.
    Hold({10, 10});
    EXPECT_EQ(stick->Direction(), glm::vec2(0));
}

}  // namespace
}  // namespace engine::test
