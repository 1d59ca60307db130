/*
 * Runs cut-scene components in a live engine::World stepped at 60 frames a second and checks what
 * they leave in animators, transforms and active flags. Each test sets up its objects between
 * BeginConstruction and EndConstruction, then moves time forward with RunFrames. Actor is the
 * shared set-up for the animation flow tests, and the other tests build a small world of their
 * own. Events can land only on a frame, so times are compared with a tolerance of one or two
 * frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "game/characters/CutSceneAnimController.h"
#include "game/characters/CutScene_Cam_Disable.h"
#include "game/characters/LevelStart_TP_to_FP_Switching.h"
#include "game/characters/SimpleLookAt.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;
using State = CutScene_Animations_Enum;

// A character whose states each play a clip of the given length.
struct Actor {
    engine::World world;
    engine::GameObject* body = nullptr;
    engine::Animator* animator = nullptr;
    CutSceneAnimController* cutscene = nullptr;
    std::vector<std::pair<double, std::string>> events;  // (time, event)

    Actor(std::vector<std::pair<State, float>> steps, bool loop) {
        world.BeginConstruction();
        body = engine::GameObject::Create("Girl");
        // The body stays inactive through construction, so the flow begins when a test calls
        // SetActive(true). No frame has run by then, which is why the tests can count event times
        // from zero.
        body->SetActive(false);
        auto controller = std::make_shared<engine::AnimatorController>("Girl");
        for (State s : {State::Idle, State::Bed_GetUp, State::Walking, State::ByeBye}) {
            auto clip = std::make_shared<engine::AnimationClip>(CutSceneStateName(s));
            // Walking gets twice the length of the other clips, so a step timed by anything but
            // its own clip shows up in the measured durations.
            clip->SetLength(s == State::Walking ? 2.0f : 1.0f);
            controller->AddState(CutSceneStateName(s), clip);
        }
        animator = body->AddComponent<engine::Animator>();
        animator->controller = controller;
        cutscene = body->AddComponent<CutSceneAnimController>();
        cutscene->Activate_OnEnable = true;
        cutscene->FlowLoop = loop;
        for (auto [state, delay] : steps) {
            AnimData step;
            step._CutScene_Animation = state;
            step.Delay = delay;
            // Root motion is on for Walking alone. A flow that walks and then waves must therefore
            // have switched it off again by the end.
            step.RootMotion = state == State::Walking;
            const std::string name = CutSceneStateName(state);
            // The name is captured by value because it is local to this loop pass. The listener
            // also holds this, so an Actor must stay where it was built.
            step._event.AddListener(
                [this, name] { events.emplace_back(engine::Time::time(), name); });
            cutscene->AnimFlow.push_back(std::move(step));
        }
        world.EndConstruction();
    }
};

TEST(CutSceneAnimController, EachStepEndsWhenItsClipsHavePlayedPlusItsDelay) {
    Actor a({{State::Bed_GetUp, 0.0f}, {State::Walking, 0.5f}, {State::ByeBye, 0.0f}}, false);
    a.body->SetActive(true);
    EXPECT_EQ(a.animator->GetCurrentStateName(), "Bed_GetUp");
    // The flow takes 1 + 2.5 + 1 = 4.5 s. A flow that wrongly started over would raise a fourth
    // event near 5.5 s, inside this 6 s run, and fail the size check.
    a.world.RunFrames(60 * 6, kFrame);
    ASSERT_EQ(a.events.size(), 3u);
    // Get up (1 s), walk (2 s + 0.5 s), wave (1 s), each next step at once.
    const double lasts[] = {1.0, 2.5, 1.0};
    const char* names[] = {"Bed_GetUp", "Walking", "ByeBye"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(a.events[i].second, names[i]);
        // Each step is measured from the event before it, so a frame of rounding in one step does
        // not add up over the next ones.
        const double began = i == 0 ? 0.0 : a.events[i - 1].first;
        EXPECT_NEAR(a.events[i].first - began, lasts[i], 1.5 * kFrame);
    }
    // Not looping: the last state stays.
    EXPECT_EQ(a.animator->GetCurrentStateName(), "ByeBye");
    EXPECT_EQ(a.cutscene->Animation_State, State::ByeBye);
    EXPECT_FALSE(a.animator->applyRootMotion);
}

TEST(CutSceneAnimController, ALoopingFlowStartsOverAndSwitchingOnRestartsIt) {
    Actor a({{State::Bed_GetUp, 0.0f}, {State::ByeBye, 0.0f}}, true);
    a.body->SetActive(true);
    // One round lasts 1 + 1 = 2 s, so 4.5 s holds two full rounds, with events near 1, 2, 3 and 4
    // s, and half a second of the third.
    a.world.RunFrames(static_cast<int>(4.5 * 60), kFrame);
    ASSERT_EQ(a.events.size(), 4u);
    EXPECT_EQ(a.events[2].second, "Bed_GetUp");
    EXPECT_EQ(a.events[3].second, "ByeBye");
    EXPECT_EQ(a.animator->GetCurrentStateName(), "Bed_GetUp");  // third time round

    a.cutscene->Update_One_Anim(State::Walking);  // plays at once, starts no step
    EXPECT_EQ(a.animator->GetCurrentStateName(), "Walking");
    a.body->SetActive(false);
    // A different state is left behind while the body is off, to show that switching on goes back
    // to the first step instead of resuming this one.
    a.cutscene->Animation_State = State::Idle;
    a.body->SetActive(true);
    EXPECT_EQ(a.cutscene->count, 0);
    EXPECT_EQ(a.animator->GetCurrentStateName(), "Bed_GetUp");
}

TEST(LevelStart_TP_to_FP_Switching, AnOvershootingCurveEndsTheGlideAtTheTarget) {
    engine::World world;
    world.BeginConstruction();
    engine::GameObject* target = engine::GameObject::Create("FPView");
    target->transform()->SetPosition({4, 2, 0});
    target->transform()->SetEulerAngles({0, 90, 0});
    engine::GameObject* cam = engine::GameObject::Create("IntroCam");
    cam->transform()->SetPosition({0, 2, 0});
    auto* glide = cam->AddComponent<LevelStart_TP_to_FP_Switching>();
    glide->Target_Pos = target->transform();
    glide->Max_Time = 1.0f;
    glide->_Curve_Pos = engine::AnimationCurve::Linear(0, 0, 1, 2);  // reaches 1 at half time
    glide->_Curve_Rot = engine::AnimationCurve::Linear(0, 0, 1, 1);
    int ends = 0;
    glide->End_Event.AddListener([&] { ++ends; });
    world.EndConstruction();
    world.RunFrames(15, kFrame);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(cam->transform()->position().x, 0.0f);  // not started: stays put
    glide->StartOnAwake = true;
    // The component clears StartOnAwake when the glide ends, and the loop waits for that. About 30
    // frames are expected; the limit of 120 keeps a glide that never ends from hanging the test.
    int frames = 0;
    while (glide->StartOnAwake && frames < 120) {
        world.RunFrames(1, kFrame);
        ++frames;
    }
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(frames * kFrame, 0.5, kFrame);
    EXPECT_NEAR(cam->transform()->position().x, 4.0f, 1e-4);  // clamped, held at the target
    // At half time the rotation curve has reached only 0.5, and half of 90 degrees is 45. One
    // frame of turning is 90 / 60 = 1.5 degrees, hence the tolerance.
    EXPECT_NEAR(cam->transform()->eulerAngles().y, 45.0f, 1.5f);
    world.RunFrames(30, kFrame);
    EXPECT_EQ(ends, 1);
}

TEST(SimpleLookAt, WithTheYAxisLockedItTurnsButNeverTilts) {
    engine::World world;
    world.BeginConstruction();
    engine::GameObject* head = engine::GameObject::Create("Girl");
    engine::GameObject* mother = engine::GameObject::Create("Mother");
    // Seen from the head at the origin, the target lies equally far along x and z, which gives a
    // yaw of 45 degrees once the height of 5 is ignored. LockY_Axis is not set here, so the first
    // half relies on its default.
    mother->transform()->SetPosition({3, 5, 3});
    auto* look = head->AddComponent<SimpleLookAt>();
    look->Target = mother->transform();
    world.EndConstruction();
    world.RunFrames(1, kFrame);
    const glm::vec3 e = head->transform()->eulerAngles();
    EXPECT_NEAR(e.x, 0.0f, 1e-3);
    EXPECT_NEAR(e.z, 0.0f, 1e-3);
    EXPECT_NEAR(e.y, 45.0f, 1e-2);
    look->LockY_Axis = false;
    world.RunFrames(1, kFrame);
    // Looking up is a negative pitch, reported within 0 to 360. The slope is 5 over a flat
    // distance of about 4.24, so the angle is near 360 - 49.7 = 310.3.
    EXPECT_GT(head->transform()->eulerAngles().x, 180.0f);  // pitched up at her
}

TEST(CutScene_Cam_Disable, StaysOnForItsTimeThenRaisesAndSwitchesOff) {
    engine::World world;
    world.BeginConstruction();
    engine::GameObject* cam = engine::GameObject::Create("CutCam");
    cam->SetActive(false);
    auto* timer = cam->AddComponent<CutScene_Cam_Disable>();
    timer->t = 2.0f;
    // No event can carry a negative time, so an event that is never raised fails the check below.
    double raised = -1;
    timer->_event.AddListener([&] { raised = engine::Time::time(); });
    world.EndConstruction();
    // The call is made on an inactive object and must switch it on before returning, with no frame
    // in between.
    timer->DisableCam_Coroutene();
    EXPECT_TRUE(cam->activeSelf());
    world.RunFrames(60 * 3, kFrame);
    EXPECT_NEAR(raised, 2.0, 2 * kFrame);
    EXPECT_FALSE(cam->activeSelf());
}

}  // namespace
}  // namespace game
