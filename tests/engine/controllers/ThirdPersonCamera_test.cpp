/*
 * Orbits a camera around a pivot above a body, feeding it drag through a hook and stepping the
 * World frame by frame. The camera sits one arm length behind the pivot along its own forward, and
 * the pivot object is moved and turned with it. Lerp_To runs a turn over several frames, with
 * Cam_Changing_Pos and lockCamera telling how far it has got, and leaves yaw and pitch matching
 * the new view. The later tests add colliders that shorten the arm and a lean that shifts the view
 * forward when looking down.
 */
#include "engine/controllers/ThirdPersonCamera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

// Degrees between two rotations.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
    // The absolute value treats q and -q as the one rotation they are, and the cap spares acos an
    // input just above 1, which would give NaN.
    const float d = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
    return glm::degrees(2.0f * std::acos(d));
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

// The body stays at the origin unless a test moves it, so the pivot starts at (0, 1.5, 0). The
// World owns the objects behind these pointers.
class ThirdPersonCameraTest : public ::testing::Test {
protected:
    ThirdPersonCameraTest() {
        body = GameObject::Create("Body");
        camObject = GameObject::Create("Camera");
        camObject->AddComponent<Camera>();
        cam = camObject->AddComponent<ThirdPersonCamera>();
        cam->m_Target = body->transform();
        cam->lookInput = [this] { return drag; };
        cam->distance = 2.0f;
        cam->height = 1.5f;
        cam->lookSensitivity = 0.2f;
        cam->pitch = 0.0f;
        cam->yaw = 0.0f;
        pivot = GameObject::Create("Pivot");
        // The camera writes to this transform: after a frame it holds the pivot's position and the
        // view's rotation.
        cam->targetLookAt = pivot->transform();
        spot = GameObject::Create("Spot");
        spot->transform()->SetPosition({10, 1.5f, 0});  // level with the pivot, to the right
    }

    Transform* view() { return camObject->transform(); }
    // The rotation that looks from the pivot at `p`.
    glm::quat LookFromPivotAt(const glm::vec3& p) {
        // Reads the pivot at the time of the call, so the body must already be in place. A point
        // straight above or below the pivot will not do, because its direction runs parallel to
        // the up vector.
        return glm::quatLookAtLH(glm::normalize(p - cam->Pivot()), glm::vec3(0, 1, 0));
    }

    World world;
    GameObject* body;
    GameObject* camObject;
    ThirdPersonCamera* cam;
    GameObject* pivot;
    GameObject* spot;
    glm::vec2 drag{0.0f};
};

TEST_F(ThirdPersonCameraTest, OrbitsTheBodyByTheDrag) {
    struct Case {
        glm::vec2 drag;
        float yaw, pitch;
    };
    // Drag times 0.2 gives degrees, and a downward drag raises the pitch: -50 becomes +10. The two
    // huge drags show the uneven limits, 70 looking down and -60 looking up.
    const std::vector<Case> cases = {
        {{50, 0}, 10, 0},  {{-50, 0}, -10, 0},   {{0, -50}, 0, 10},
        {{0, 50}, 0, -10}, {{0, -10000}, 0, 70}, {{0, 10000}, 0, -60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "drag " << c.drag.x << "," << c.drag.y);
        // Angles written straight to these fields are taken up by the next frame, so each case
        // starts level.
        cam->yaw = 0.0f;
        cam->pitch = 0.0f;
        drag = c.drag;
        world.RunFrames(1);
        EXPECT_NEAR(cam->yaw, c.yaw, 1e-3f);
        EXPECT_NEAR(cam->pitch, c.pitch, 1e-3f);
        const glm::vec3 head(0, 1.5f, 0);
        ExpectNear(view()->position(), head - view()->forward() * 2.0f);
        ExpectNear(glm::normalize(head - view()->position()), view()->forward());
        ExpectNear(pivot->transform()->position(), head);
        EXPECT_LT(AngleBetween(pivot->transform()->rotation(), view()->rotation()), 0.01f);
    }
}

TEST_F(ThirdPersonCameraTest, FollowsTheBodyAsItMoves) {
    world.RunFrames(1);
    body->transform()->SetPosition({3, 0, 4});
    // One frame is enough to catch up with the body: the follow has no smoothing.
    world.RunFrames(1);
    ExpectNear(view()->position(), glm::vec3(3, 1.5f, 4) - view()->forward() * 2.0f);
}

TEST_F(ThirdPersonCameraTest, LockedCameraIgnoresTheDrag) {
    cam->LockCamMovement(true);
    EXPECT_TRUE(cam->lockCamera);
    drag = {50, -50};
    world.RunFrames(5);
    EXPECT_NEAR(cam->yaw, 0.0f, 1e-3f);
    EXPECT_NEAR(cam->pitch, 0.0f, 1e-3f);
    cam->LockCamMovement(false);
    EXPECT_FALSE(cam->lockCamera);
    // Drag made under the lock is dropped, not saved up. This single frame adds 10 degrees, where
    // five stored frames would have added 50 more.
    world.RunFrames(1);
    EXPECT_NEAR(cam->yaw, 10.0f, 1e-3f);
    EXPECT_NEAR(cam->pitch, 10.0f, 1e-3f);
}

TEST_F(ThirdPersonCameraTest, LerpToTurnsToLookAtTheTargetWithinItsTime) {
    // Lets the camera settle behind the body first, so the start rotation is the one the turn
    // really begins from.
    world.RunFrames(1);
    const glm::quat start = view()->rotation();
    const glm::quat goal = LookFromPivotAt(spot->transform()->position());
    ASSERT_NEAR(AngleBetween(start, goal), 90.0f, 1e-2f);

    cam->Lerp_To(spot->transform(), 0.25f, true);  // 15 frames
    EXPECT_TRUE(cam->lockCamera);
    EXPECT_TRUE(cam->Cam_Changing_Pos);
    drag = {50, 0};  // ignored while the turn runs
    std::vector<float> left;
    // Stops one frame short of the 15 that the turn takes, so the flags must still be set on each
    // pass.
    for (int frame = 1; frame <= 14; ++frame) {
        world.RunFrames(1);
        left.push_back(AngleBetween(view()->rotation(), goal));
        EXPECT_TRUE(cam->Cam_Changing_Pos) << frame;
        EXPECT_TRUE(cam->lockCamera) << frame;
    }
    // Index 6 is the 7th frame: 8 of 15 steps remain, or 48 degrees. Index 13 is the 14th, with
    // one step of 6 degrees left.
    EXPECT_NEAR(left[6], 90.0f * (1.0f - 7.0f / 15.0f), 0.05f);  // an even slerp
    EXPECT_NEAR(left[13], 90.0f / 15.0f, 0.05f);

    // The camera is released when the turn ends, and a drag still held at 50 would then swing it
    // 10 degrees past the goal.
    drag = {0, 0};
    world.RunFrames(2);
    EXPECT_FALSE(cam->Cam_Changing_Pos);
    EXPECT_FALSE(cam->lockCamera);
    EXPECT_LT(AngleBetween(view()->rotation(), goal), 0.01f);
    EXPECT_LT(AngleBetween(pivot->transform()->rotation(), goal), 0.01f);
    // Held behind the pivot, the camera has the target straight ahead.
    ExpectNear(glm::normalize(spot->transform()->position() - view()->position()),
               view()->forward());
    // The yaw has taken over the turned direction, so a later drag goes on from there without a
    // jump.
    EXPECT_NEAR(cam->yaw, 90.0f, 1e-2f);
    EXPECT_NEAR(cam->pitch, 0.0f, 1e-2f);
}

TEST_F(ThirdPersonCameraTest, LerpToReleasesTheCameraOnlyWhenAsked) {
    for (bool release : {true, false}) {
        SCOPED_TRACE(release);
        cam->LockCamMovement(false);
        // The second round starts with the camera already facing the spot; the turn still has to
        // run and leave the flags right.
        cam->Lerp_To(spot->transform(), 0.5f, release);
        // Two frames beyond the half second make sure the turn has finished.
        world.RunSeconds(0.5 + 2.0 / 60.0);
        EXPECT_FALSE(cam->Cam_Changing_Pos);
        EXPECT_EQ(cam->lockCamera, !release);
    }
}

TEST_F(ThirdPersonCameraTest, SecondLerpToStopsTheFirst) {
    world.RunFrames(1);
    GameObject* other = GameObject::Create("Other");
    other->transform()->SetPosition({0, 1.5f, -10});  // behind the body
    // This turn asks not to release the camera and the next one asks to, so the final unlocked
    // state shows that the second call's wish counts.
    cam->Lerp_To(spot->transform(), 1.0f, false);
    world.RunFrames(10);
    cam->Lerp_To(other->transform(), 0.25f, true);
    EXPECT_TRUE(cam->Cam_Changing_Pos);
    // 0.25 s is 15 frames, plus two to spare.
    world.RunFrames(17);
    const glm::quat goal = LookFromPivotAt(other->transform()->position());
    EXPECT_LT(AngleBetween(view()->rotation(), goal), 0.01f);
    EXPECT_FALSE(cam->Cam_Changing_Pos);
    EXPECT_FALSE(cam->lockCamera);
    // The first turn would have ended 60 frames after its start. Together with the 10 and 17
    // already run, this goes well past that point.
    world.RunFrames(60);  // the first turn never comes back
    EXPECT_LT(AngleBetween(view()->rotation(), goal), 0.01f);
    EXPECT_EQ(world.RunningRoutineCount(), 0u);
}

TEST_F(ThirdPersonCameraTest, PausedGameHoldsTheTurn) {
    world.RunFrames(1);
    const glm::quat start = view()->rotation();
    cam->Lerp_To(spot->transform(), 0.25f, true);
    Time::SetTimeScale(0.0f);
    // Twice as many frames as the turn needs, none of which may move it on while time stands
    // still.
    world.RunFrames(30);
    EXPECT_LT(AngleBetween(view()->rotation(), start), 0.01f);
    EXPECT_TRUE(cam->Cam_Changing_Pos);
    Time::SetTimeScale(1.0f);
    world.RunFrames(16);
    EXPECT_FALSE(cam->Cam_Changing_Pos);
    EXPECT_LT(AngleBetween(view()->rotation(), LookFromPivotAt(spot->transform()->position())),
              0.01f);
}

TEST_F(ThirdPersonCameraTest, FollowTargetNewContinuesTheDragFromWhereTheCameraPoints) {
    // Without a target the camera follows nothing while its rotation is set by hand.
    cam->m_Target = nullptr;
    view()->SetLocalRotation(Transform::FromEuler({20, 130, 0}));
    // Takes yaw and pitch from the current rotation. With stale angles of 0, the next frame would
    // snap the view away from 130 instead of moving it on to 132.
    cam->FollowTarget_New(body->transform());
    EXPECT_EQ(cam->m_Target, body->transform());
    EXPECT_NEAR(cam->yaw, 130.0f, 1e-3f);
    EXPECT_NEAR(cam->pitch, 20.0f, 1e-3f);
    drag = {10, 0};
    world.RunFrames(1);
    EXPECT_NEAR(view()->localEulerAngles().y, 132.0f, 1e-2f);
    EXPECT_NEAR(view()->localEulerAngles().x, 20.0f, 1e-2f);
}

TEST_F(ThirdPersonCameraTest, RotationSetFromOutsideIsWhereTheDragGoesOn) {
    world.RunFrames(1);
    // The yaw field still holds 0 here, but the changed transform wins: 45 + 10 * 0.2 = 47.
    view()->SetRotation(Transform::FromEuler({5, 45, 0}));  // a script places the camera
    drag = {10, 0};
    world.RunFrames(1);
    EXPECT_NEAR(cam->yaw, 47.0f, 1e-2f);
    EXPECT_NEAR(cam->pitch, 5.0f, 1e-2f);
}

TEST_F(ThirdPersonCameraTest, LerpToNeedsATargetAndAnActiveCamera) {
    struct Case {
        const char* what;
        bool withTarget, active;
    };
    for (const Case& c : {Case{"no target", false, true}, Case{"switched off", true, false}}) {
        SCOPED_TRACE(c.what);
        LogCapture log(LogCapture::Quiet);
        camObject->SetActive(c.active);
        cam->Lerp_To(c.withTarget ? spot->transform() : nullptr, 0.25f, true);
        EXPECT_TRUE(log.Contains("CTRL: Lerp_To"));
        // A refused turn must not take the lock, because no turn would be running to give it back.
        EXPECT_FALSE(cam->lockCamera);
        EXPECT_FALSE(cam->Cam_Changing_Pos);
        camObject->SetActive(true);
    }
}

TEST_F(ThirdPersonCameraTest, TurnCutShortBySwitchingOffIsNoLongerUnderWay) {
    cam->Lerp_To(spot->transform(), 0.25f, true);
    world.RunFrames(3);
    // Only 3 of the 15 frames have run. The release asked for belongs to the end of the turn,
    // which is never reached, so the lock stays while the changing flag is cleared.
    camObject->SetActive(false);
    camObject->SetActive(true);
    EXPECT_FALSE(cam->Cam_Changing_Pos);
    EXPECT_TRUE(cam->lockCamera);  // the game decides when to give the camera back
}

}  // namespace

TEST_F(ThirdPersonCameraTest, AWallBehindPullsTheCameraInAtOnceAndTheArmEasesBackOut) {
    // Each bit of the mask stands for one layer. The wall keeps its default layer, which has to be
    // 0 for this bit to catch it.
    cam->collisionMask = 1u << 0;
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->SetPosition({0, 1.5f, -1.0f});
    wall->AddComponent<BoxCollider>()->SetSize({4, 4, 0.1f});
    world.RunFrames(1);
    // The wall's near face is 0.95 behind the pivot; the camera keeps its radius from it.
    EXPECT_NEAR(cam->armLength(), 0.95f - cam->collisionRadius, 1e-3f);
    EXPECT_GT(view()->position().z, -0.95f);

    wall->SetActive(false);
    world.RunFrames(1);
    // With the wall gone the full 2 units are free at once, but a single frame may only begin the
    // way back; the 120 frames below are two seconds for the rest.
    EXPECT_LT(cam->armLength(), 1.0f);  // no jump back out
    world.RunFrames(120);
    EXPECT_NEAR(cam->armLength(), 2.0f, 1e-3f);
    ExpectNear(view()->position(), glm::vec3(0, 1.5f, -2.0f));
}

TEST_F(ThirdPersonCameraTest, LayersOffTheMaskNeverPullTheCameraIn) {
    cam->collisionMask = 1u << 0;
    GameObject* player = GameObject::Create("Player");
    // Layer 2 is bit 2, which the mask leaves out. The box is the same size and in the same place
    // as the wall that shortens the arm in the test before.
    player->layer = 2;
    player->transform()->SetPosition({0, 1.5f, -1.0f});
    player->AddComponent<BoxCollider>()->SetSize({4, 4, 0.1f});
    world.RunFrames(1);
    EXPECT_NEAR(cam->armLength(), 2.0f, 1e-3f);
}

// Looking down, the view's line leans ahead of the pivot by the sine of the look, short of a
// wall in front; level and upward looks keep it on the pivot.
TEST_F(ThirdPersonCameraTest, LookingDownLeansTheViewAheadOfThePivotShortOfAWall) {
    struct Case {
        float pitch;
        bool wall;
        float ahead;  // of the pivot, along the view's heading
    };
    cam->lookDownLean = 0.5f;
    cam->collisionMask = 1u << 0;
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->SetPosition({0, 1.5f, 0.35f});  // its near face 0.3 ahead of the pivot
    wall->AddComponent<BoxCollider>()->SetSize({4, 4, 0.1f});
    // The lean is 0.5 times the sine of the pitch: 0.25 at 30 degrees and about 0.47 at 70. With
    // the wall 0.3 ahead, only 0.3 - 0.2 = 0.1 is left.
    for (const Case& c :
         {Case{0.0f, false, 0.0f}, Case{-30.0f, false, 0.0f}, Case{30.0f, false, 0.25f},
          Case{70.0f, false, 0.5f * 0.9397f}, Case{70.0f, true, 0.3f - 0.2f}}) {
        SCOPED_TRACE(c.pitch);
        wall->SetActive(c.wall);
        cam->pitch = c.pitch;
        world.RunFrames(1);
        const glm::vec3 through = cam->Pivot() + glm::vec3(0, 0, c.ahead);
        // Walking one arm length forward from the camera gives the point the view passes through,
        // so the check holds whatever the arm's length is.
        ExpectNear(view()->position() + view()->forward() * cam->armLength(), through);
    }
}

// A scripted turn with the lean still ends with its point straight ahead.
TEST_F(ThirdPersonCameraTest, LerpToALowPointEndsWithItStraightAheadWhileLeaning) {
    cam->lookDownLean = 0.5f;
    // The spot is 1.5 below the pivot, so the turn has to end looking down, where the lean is at
    // work.
    spot->transform()->SetPosition({2.0f, 0.0f, 1.0f});
    world.RunFrames(1);
    cam->Lerp_To(spot->transform(), 0.25f, true);
    world.RunFrames(20);
    ASSERT_FALSE(cam->Cam_Changing_Pos);
    // Measured from the camera itself, not with LookFromPivotAt: the lean moves the line of sight
    // off the pivot, so a rotation aimed from there would miss the spot.
    ExpectNear(glm::normalize(spot->transform()->position() - view()->position()),
               view()->forward());
    // Confirms that the view ended well below level, since at level the lean is zero and the check
    // above would prove little.
    EXPECT_GT(cam->pitch, 20.0f);
}
