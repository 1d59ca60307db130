/*
 * Walks and turns a rig with a child camera, feeding the controller through input hooks that read
 * the fixture's stick and drag. A test sets those two values, runs whole frames, then reads the
 * rig's position and the look angles. Yaw turns the rig and pitch tilts the camera, unless there
 * is no camera child and the rig takes both.
 */
#include "engine/controllers/FirstPersonController.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Camera.h"

using namespace engine;

namespace {

constexpr int kOneSecond = 60;  // frames of 1/60 s

// The World owns the objects; the raw pointers here are borrowed and must not be deleted.
class FirstPersonControllerTest : public ::testing::Test {
protected:
    FirstPersonControllerTest() {
        rig = GameObject::Create("Rig");
        camera = GameObject::Create("Camera", rig->transform());
        camera->AddComponent<Camera>();
        // Added after the camera child exists, so the child is there to be found whenever the
        // controller looks for it.
        fps = rig->AddComponent<FirstPersonController>();
        fps->moveInput = [this] { return stick; };
        fps->lookInput = [this] { return drag; };
        // Full stick for a second covers 2 units, and 10 units of drag turn 2 degrees.
        fps->walkSpeed = 2.0f;
        fps->lookSensitivity = 0.2f;
    }

    World world;
    GameObject* rig;
    GameObject* camera;
    FirstPersonController* fps;
    glm::vec2 stick{0.0f};
    glm::vec2 drag{0.0f};
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(FirstPersonControllerTest, FindsItsChildCameraToTilt) {
    EXPECT_EQ(fps->cameraTransform, camera->transform());
}

TEST_F(FirstPersonControllerTest, WalksAtItsSpeedRelativeToItsFacing) {
    struct Case {
        float yaw;
        glm::vec2 stick;
        glm::vec3 travel;  // after one second
    };
    // The stick {1, 1} is 1.414 long and gets capped to 1, so each axis covers 2 / 1.414 = 1.414
    // units instead of 2.
    const float d = 2.0f / std::sqrt(2.0f);
    // At yaw 90 the rig faces +X, so pushing forward travels along +X and pushing right along -Z.
    const std::vector<Case> cases = {
        {0, {0, 1}, {0, 0, 2}},   {0, {1, 0}, {2, 0, 0}},    {90, {0, 1}, {2, 0, 0}},
        {90, {1, 0}, {0, 0, -2}}, {180, {0, 1}, {0, 0, -2}}, {0, {0, -0.5f}, {0, 0, -1}},
        {0, {1, 1}, {d, 0, d}},  // a diagonal is capped at full stick
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "yaw " << c.yaw << " stick " << c.stick.x << "," << c.stick.y);
        rig->transform()->SetPositionAndRotation({1, 3, 1}, Transform::FromEuler({0, c.yaw, 0}));
        stick = c.stick;
        world.RunFrames(kOneSecond);
        // The height of 3 must survive the walk, since no ground hook is set.
        ExpectNear(rig->transform()->position(), glm::vec3(1, 3, 1) + c.travel);
        ExpectNear(fps->velocity(), c.travel);
    }
}

TEST_F(FirstPersonControllerTest, DragTurnsTheRigAndTiltsTheCamera) {
    drag = {10, 5};  // right and up
    world.RunFrames(1);
    EXPECT_NEAR(fps->yaw(), 2.0f, 1e-3f);
    // An upward drag lowers the pitch: 5 * 0.2 gives -1, because negative pitch looks up.
    EXPECT_NEAR(fps->pitch(), -1.0f, 1e-3f);  // looking up
    // Each angle stays on its own transform: the rig never tilts and the camera never turns
    // sideways.
    EXPECT_NEAR(SignedAngle(rig->transform()->eulerAngles().x), 0.0f, 1e-3f);
    EXPECT_NEAR(camera->transform()->localEulerAngles().y, 0.0f, 1e-3f);
}

TEST_F(FirstPersonControllerTest, PitchStopsAtItsLimits) {
    struct Case {
        float dragY;
        float pitch;
    };
    // -10000 would come to 2000 degrees and stops at 80, while -100 comes to 20 and passes
    // untouched.
    for (const Case& c : {Case{-10000, 80}, Case{10000, -80}, Case{-100, 20}}) {
        SCOPED_TRACE(c.dragY);
        // Levelling the camera is enough to restart the pitch at 0. Otherwise the last case would
        // go on from -80 and end at -60.
        camera->transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
        drag = {0, c.dragY};
        world.RunFrames(1);
        EXPECT_NEAR(fps->pitch(), c.pitch, 1e-3f);
    }
}

TEST_F(FirstPersonControllerTest, WithoutACameraChildTheRigTakesBothAngles) {
    GameObject* bare = GameObject::Create("Bare");
    auto* solo = bare->AddComponent<FirstPersonController>();
    // No sensitivity is set on this controller, so the expected 10 and 5 degrees rely on a default
    // of 0.2.
    solo->lookInput = [] { return glm::vec2(50, -25); };
    world.RunFrames(1);
    EXPECT_EQ(solo->cameraTransform, nullptr);
    EXPECT_NEAR(bare->transform()->eulerAngles().y, 10.0f, 1e-3f);
    EXPECT_NEAR(solo->pitch(), 5.0f, 1e-3f);
}

TEST_F(FirstPersonControllerTest, SwitchesStopWhatTheyGuard) {
    struct Case {
        bool enabled, canMove, canLook;
        bool walks, turns;
    };
    const std::vector<Case> cases = {
        {false, true, true, false, false},
        {true, false, true, false, true},
        {true, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.enabled << c.canMove << c.canLook);
        // Starts each case from the origin facing forward, so movement left by an earlier case
        // cannot count.
        rig->transform()->SetPositionAndRotation({0, 0, 0}, glm::quat(1, 0, 0, 0));
        fps->SetEnabled(c.enabled);
        fps->canMove = c.canMove;
        fps->canLook = c.canLook;
        stick = {0, 1};
        drag = {10, 0};
        world.RunFrames(10);
        EXPECT_EQ(rig->transform()->position() != glm::vec3(0.0f), c.walks);
        EXPECT_EQ(std::abs(SignedAngle(fps->yaw())) > 1e-3f, c.turns);
    }
}

TEST_F(FirstPersonControllerTest, PausedGameHoldsTheRig) {
    // Drag turns by the frame, not by the second, so a zero frame time alone would not hold the
    // look still.
    Time::SetTimeScale(0.0f);
    stick = {0, 1};
    drag = {10, 10};
    world.RunFrames(10);
    ExpectNear(rig->transform()->position(), {0, 0, 0});
    EXPECT_NEAR(fps->yaw(), 0.0f, 1e-3f);
    EXPECT_NEAR(fps->pitch(), 0.0f, 1e-3f);
}

TEST_F(FirstPersonControllerTest, StandsOnTheGroundTheHookGives) {
    // The ground rises half a unit per unit of z. The rig starts at height 7, is set onto it, and
    // after 2 units of z stands at 1.
    fps->groundHeight = [](const glm::vec3& p) { return 0.5f * p.z; };
    rig->transform()->SetPosition({0, 7, 0});
    stick = {0, 1};
    world.RunFrames(kOneSecond);
    ExpectNear(rig->transform()->position(), {0, 1, 2});
}

}  // namespace
