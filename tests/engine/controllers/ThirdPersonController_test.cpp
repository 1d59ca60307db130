/*
 * Drives a body with a simulated stick and camera and checks where it walks, how fast it turns,
 * when it is held still and how solids stop it. The fixture wires the controller to one camera
 * object and one stick variable; a test sets both, runs frames and reads the body's transform.
 * Looped tests share one body, so they reset its pose before every run.
 */
#include "engine/controllers/ThirdPersonController.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

constexpr int kOneSecond = 60;  // frames of 1/60 s

// World comes first among the members because the constructor body creates objects, which need a
// world to live in.
class ThirdPersonControllerTest : public ::testing::Test {
protected:
    ThirdPersonControllerTest() {
        view = GameObject::Create("View");
        view->AddComponent<Camera>();
        body = GameObject::Create("Body");
        player = body->AddComponent<ThirdPersonController>();
        // Reads the member on each call, so tests steer by assigning stick.
        player->moveInput = [this] { return stick; };
        player->cameraTransform = view->transform();
        player->moveSpeed = 2.0f;
    }

    // Puts the camera at a heading, tilted down a little as a follow camera is.
    void AimCamera(float yaw) { view->transform()->SetEulerAngles({25, yaw, 0}); }

    World world;
    GameObject* view;
    GameObject* body;
    ThirdPersonController* player;
    glm::vec2 stick{0.0f};
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(ThirdPersonControllerTest, WalksRelativeToTheCameraHeading) {
    struct Case {
        float cameraYaw;
        glm::vec2 stick;
        glm::vec3 travel;  // after one second
    };
    const std::vector<Case> cases = {
        {0, {0, 1}, {0, 0, 2}},    {90, {0, 1}, {2, 0, 0}},    {90, {1, 0}, {0, 0, -2}},
        {180, {0, 1}, {0, 0, -2}}, {270, {-1, 0}, {0, 0, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "camera " << c.cameraYaw);
        // Starting at height 1 shows that the camera's 25 degree tilt does not push the body down.
        // Nor may it shorten the walk: a flattened but unscaled forward vector would cover 2 * cos
        // 25, about 1.81, instead of 2.
        body->transform()->SetPositionAndRotation({0, 1, 0}, glm::quat(1, 0, 0, 0));
        AimCamera(c.cameraYaw);
        stick = c.stick;
        world.RunFrames(kOneSecond);
        ExpectNear(body->transform()->position(), glm::vec3(0, 1, 0) + c.travel);
    }
}

TEST_F(ThirdPersonControllerTest, TurnsTowardTheWayItWalksAtItsTurnSpeed) {
    AimCamera(0);
    stick = {1, 0};  // walk toward +X, a quarter turn from its facing
    player->turnSpeed = 60.0f;
    // Half a second at 60 degrees a second gives 30; the next second adds the 60 that are left.
    world.RunFrames(30);
    EXPECT_NEAR(body->transform()->eulerAngles().y, 30.0f, 1e-2f);
    world.RunFrames(kOneSecond);
    EXPECT_NEAR(body->transform()->eulerAngles().y, 90.0f, 1e-2f);
}

TEST_F(ThirdPersonControllerTest, TurnsTheShorterWay) {
    AimCamera(0);
    body->transform()->SetEulerAngles({0, 10, 0});
    stick = {-1, 0};  // toward 270: 100 degrees to the left, 260 to the right
    player->turnSpeed = 60.0f;
    // Six frames turn 6 degrees: 10 goes down to 4, while the long way would give 16.
    world.RunFrames(6);
    EXPECT_NEAR(body->transform()->eulerAngles().y, 4.0f, 1e-2f);
}

TEST_F(ThirdPersonControllerTest, HeldBodyNeitherWalksNorTurns) {
    struct Case {
        const char* what;
        bool lockMovement, enabled;
        float timeScale;
    };
    for (const Case& c : {Case{"locked", true, true, 1}, Case{"disabled", false, false, 1},
                          Case{"paused", false, true, 0}}) {
        SCOPED_TRACE(c.what);
        body->transform()->SetPositionAndRotation({0, 0, 0}, glm::quat(1, 0, 0, 0));
        player->lockMovement = c.lockMovement;
        player->SetEnabled(c.enabled);
        Time::SetTimeScale(c.timeScale);
        // Facing 0 with the camera at 90, a free body would both walk and turn, so each hold is
        // tested against both.
        AimCamera(90);
        stick = {0, 1};
        world.RunFrames(10);
        ExpectNear(body->transform()->position(), {0, 0, 0});
        EXPECT_NEAR(body->transform()->eulerAngles().y, 0.0f, 1e-3f);
        EXPECT_EQ(player->velocity(), glm::vec3(0.0f));
    }
}

TEST_F(ThirdPersonControllerTest, FollowsTheMainCameraWhenNoneIsSet) {
    player->cameraTransform = nullptr;
    // With no transform given, the controller has to find the camera by this tag; ending at +X
    // rather than +Z shows it used that camera's heading.
    view->tag = "MainCamera";
    AimCamera(90);
    stick = {0, 1};
    world.RunFrames(kOneSecond);
    ExpectNear(body->transform()->position(), {2, 0, 0});
}

}  // namespace

TEST_F(ThirdPersonControllerTest, SolidsOnItsLayersStopTheBodyAndItSlidesAlongThem) {
    // A wall 1 m ahead (+Z), across the whole way.
    GameObject* wall = GameObject::Create("Wall");
    // Half of the 0.1 thickness puts the near face at z = 1, so a body of radius 0.25 stops at
    // 0.75.
    wall->transform()->SetPosition({0, 1, 1.05f});
    wall->AddComponent<BoxCollider>()->SetSize({10, 3, 0.1f});
    player->radius = 0.25f;
    AimCamera(0);
    struct Case {
        std::uint32_t layers;
        glm::vec2 stick;
        float endZ;        // where the body stands after a second
        float minTravelX;  // how far it slid sideways at least
    };
    const std::vector<Case> cases = {
        {0u, {0, 1}, 2.0f, 0.0f},        // no collision: straight through
        {1u << 0, {0, 1}, 0.75f, 0.0f},  // stops a radius short of the wall's face
        {1u << 0, {1, 1}, 0.70f, 1.0f},  // slantwise it stops a little sooner, then slides
        {1u << 3, {0, 1}, 2.0f, 0.0f},   // the wall is not on the layers asked for
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "layers " << c.layers << " stick " << c.stick.x);
        body->transform()->SetPositionAndRotation({0, 0, 0}, glm::quat(1, 0, 0, 0));
        // Captures a reference into cases, so frames may run with this callback only while cases
        // is alive.
        player->collisionLayers = [&c] { return c.layers; };
        stick = c.stick;
        world.RunFrames(kOneSecond);
        const glm::vec3 at = body->transform()->position();
        EXPECT_NEAR(at.z, c.endZ, 0.06f);
        // The tolerance above would let a blocked body reach 0.81; this caps it at 0.75. Unblocked
        // cases, told by endZ over 1, get a loose 2.75.
        EXPECT_LE(at.z, 0.75f + (c.endZ > 1.0f ? 2.0f : 0.0f));
        EXPECT_GE(at.x, c.minTravelX);
    }
}
