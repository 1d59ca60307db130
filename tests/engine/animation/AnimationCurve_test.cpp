/*
 * Checks curve evaluation against values worked out by hand, then key insertion and removal.
 * Evaluation runs as a table of curve, time and expected value, with times inside, on and outside
 * the keys. Outside its keys a curve holds the nearest end value; with no keys it gives 0.
 */
#include "engine/animation/AnimationCurve.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

struct CurveCase {
    std::string what;
    AnimationCurve curve;
    float time;
    float expected;
};

TEST(AnimationCurve, ValuesAtBetweenAndOutsideKeys) {
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 1, 10);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // A bump: flat start, leaves 0 with slope 2, comes back to 0 flat.
    const AnimationCurve bump{{0, 0, 0, 2}, {1, 0, 0, 0}};
    const AnimationCurve three{{0, 0}, {1, 4}, {3, 4}};
    const AnimationCurve step = AnimationCurve::Stepped({{0, 1}, {0.5f, 0}});
    // Cubic Hermite segments give the curved cases. Ease at 0.25 is 3 * 0.0625 - 2 * 0.015625 =
    // 0.15625; bump at 0.5 is its slope 2 times 0.125 = 0.25.
    const std::vector<CurveCase> cases = {
        {"line before the first key", line, -1.0f, 0.0f},
        {"line at the first key", line, 0.0f, 0.0f},
        {"line halfway", line, 0.5f, 5.0f},
        {"line at the last key", line, 1.0f, 10.0f},
        {"line after the last key", line, 2.0f, 10.0f},
        {"ease halfway", ease, 0.5f, 0.5f},
        {"ease a quarter in", ease, 0.25f, 0.15625f},
        {"bump uses the out tangent", bump, 0.5f, 0.25f},
        {"middle key of three", three, 1.0f, 4.0f},
        {"between the later keys", three, 2.0f, 4.0f},
        {"constant far outside", AnimationCurve::Constant(0, 1, 3), 5.0f, 3.0f},
        {"step holds its value", step, 0.49f, 1.0f},
        {"step changes at its key", step, 0.5f, 0.0f},
        {"step after the last key", step, 0.75f, 0.0f},
        {"no keys", AnimationCurve{}, 0.3f, 0.0f},
        {"one key", AnimationCurve{{2, 7}}, -4.0f, 7.0f},
    };
    for (const CurveCase& c : cases)
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.what;
}

TEST(AnimationCurve, AddKeyKeepsTimeOrderAndReplacesSameTime) {
    AnimationCurve curve;
    curve.AddKey(1, 10);
    // Goes in front of the key at 1, so it gets index 0; the next call replaces the value at time
    // 1 and the length stays 2.
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(1, 20), 1);
    ASSERT_EQ(curve.length(), 2);
    EXPECT_FLOAT_EQ(curve.keys()[1].value, 20.0f);
    EXPECT_FLOAT_EQ(curve.endTime(), 1.0f);
    curve.RemoveKey(0);
    // With just the key at 1 left, time 0 clamps to its value.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 20.0f);
}

}  // namespace
