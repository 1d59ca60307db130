/*
 * Spins one object with a Rotator and compares its rotation with the expected one by the angle
 * between them. Each case sets the rotation afresh, then runs whole frames.
 */
#include "engine/controllers/Rotator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace engine;

namespace {

// A quaternion and its negative are the same rotation, hence the absolute value. The cap at 1
// keeps rounding from making acos return NaN.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
    const float d = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
    return glm::degrees(2.0f * std::acos(d));
}

class RotatorTest : public ::testing::Test {
protected:
    RotatorTest() {
        GameObject* go = GameObject::Create("Fan");
        t = go->transform();
        rotator = go->AddComponent<Rotator>();
    }

    World world;
    Transform* t;
    Rotator* rotator;
};

TEST_F(RotatorTest, TurnsAtItsSpeedPerSecondInItsSpace) {
    struct Case {
        RotateSpace space;
        glm::vec3 speed;
        glm::quat expected;  // after one second from a quarter tilt about X
    };
    // From an untilted start, Self and World would give the same result. After the tilt, Self
    // multiplies on the right and World on the left.
    const glm::quat tilt = Transform::FromEuler({90, 0, 0});
    const std::vector<Case> cases = {
        {RotateSpace::Self, {0, 90, 0}, tilt * Transform::FromEuler({0, 90, 0})},
        {RotateSpace::World, {0, 90, 0}, Transform::FromEuler({0, 90, 0}) * tilt},
        {RotateSpace::Self, {0, 0, -45}, tilt * Transform::FromEuler({0, 0, -45})},
    };
    for (const Case& c : cases) {
        t->SetRotation(tilt);
        rotator->space = c.space;
        rotator->eulerSpeed = c.speed;
        world.RunFrames(60);
        EXPECT_LT(AngleBetween(t->rotation(), c.expected), 0.05f);
    }
}

TEST_F(RotatorTest, HoldsStillWhenDisabledOrPaused) {
    struct Case {
        const char* what;
        bool enabled;
        float timeScale;
    };
    for (const Case& c : {Case{"disabled", false, 1}, Case{"paused", true, 0}}) {
        SCOPED_TRACE(c.what);
        t->SetRotation(glm::quat(1, 0, 0, 0));
        // The paused case enables the rotator again, so only the time scale can be holding it.
        rotator->SetEnabled(c.enabled);
        Time::SetTimeScale(c.timeScale);
        world.RunFrames(30);
        EXPECT_LT(AngleBetween(t->rotation(), glm::quat(1, 0, 0, 0)), 1e-3f);
    }
}

}  // namespace
