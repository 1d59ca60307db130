/*
 * Checks the arithmetic behind the tween without a world: turning between angles, easing a pose
 * from its start to its end, and bending the height with a curve.
 */
#include "game/interaction/Animation_Handler.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(Animation_Handler, AnglesTurnTheShortWayRound) {
    const struct {
        // The result is not wrapped: 350 to 10 is a turn of +20, so half way gives 360, while 0 to
        // 270 is -90 and gives -45. The 1.5 and -0.5 rows show t held to 0 and 1.
        float from, to, t, expected;
    } cases[] = {
        {0, 90, 0.5f, 45}, {350, 10, 0.5f, 360}, {10, 350, 0.5f, 0},  {0, 270, 0.5f, -45},
        {0, 90, 1.5f, 90}, {0, 90, -0.5f, 0},    {720, 0, 1.0f, 720}, {0, 180, 0.5f, 90},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Lerp_Angle(c.from, c.to, c.t), c.expected, 1e-4f)
            << c.from << " -> " << c.to << " at " << c.t;
}

TEST(Animation_Handler, EasingOutsideZeroToOneIsClampedForPositionAndScale) {
    Animation_Handler h;
    h.Final_Position = {4, 4, 4};
    h.Final_Scale = {3, 3, 3};
    // The start is left at position 0 and scale 1, so 0.25 gives 4 * 0.25 = 1 and 1 + 2 * 0.25 =
    // 1.5.
    const struct {
        float a, position, scale;
    } cases[] = {{-0.5f, 0, 1}, {0.25f, 1, 1.5f}, {1.5f, 4, 3}};
    for (const auto& c : cases) {
        const Tween_Pose p = h.Pose_At(c.a);
        EXPECT_FLOAT_EQ(p.position.x, c.position) << c.a;
        EXPECT_FLOAT_EQ(p.scale.y, c.scale) << c.a;
    }
}

TEST(Animation_Handler, HeightArcLiftsOnlyY) {
    Animation_Handler h;
    h.Ini_Position = {4, 2, 0};
    h.Final_Position = {0, 0, 8};
    // The curve is added to the end height before easing, so half way its 1 lifts y by only 0.5.
    const engine::AnimationCurve arc{{0, 0}, {0.5f, 1}, {1, 0}};
    const struct {
        float a;
        glm::vec3 expected;
    } cases[] = {
        {0.0f, {4, 2, 0}},
        {0.5f, {2, 1.5f, 4}},  // y = 2 + (0 + 1 - 2) * 0.5
        {1.0f, {0, 0, 8}},
    };
    for (const auto& c : cases) {
        const glm::vec3 p = h.Pose_At(c.a, &arc).position;
        EXPECT_NEAR(p.x, c.expected.x, 1e-5f) << c.a;
        EXPECT_NEAR(p.y, c.expected.y, 1e-5f) << c.a;
        EXPECT_NEAR(p.z, c.expected.z, 1e-5f) << c.a;
    }
}

}  // namespace
}  // namespace game
