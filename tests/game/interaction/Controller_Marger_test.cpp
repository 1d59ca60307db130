/*
 * Drives the component that turns on-screen thumbs into shared input and footsteps, using
 * simulated pointers and ticks. Pointer moves reach the stick and the look area, a tick lets the
 * component publish both to StaticVariables, and the tests or a camera read them there. A held
 * stick also produces footsteps, which are read back from the audio system's event list. A pointer
 * is pressed before it drags, and the statics outlive a test, so the fixture resets them on both
 * sides.
 */
#include "game/interaction/Controller_Marger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/controllers/ThirdPersonCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/TouchField.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/StaticVariables.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/game/core/StateHolderTestKit.h"

namespace game {
namespace {

using engine::Anchor;
using engine::AudioClip;
using engine::AudioEventKind;
using Events = std::vector<std::string>;

constexpr double kStep = 0.02;  // one frame = exactly one physics step

engine::AudioClipPtr Clip(const std::string& name) {
    return AudioClip::Create(name, 10, 1, 100);
}

// The home HUD's two thumbs: a stick 200 wide on the left, the look area on the right.
class ControllerMargerTest : public ::testing::Test, public engine::test::UiFixture {
protected:
    // Members are built in the order declared, so the canvas must stay above its controls and the
    // controls above their centres.
    engine::Canvas* canvas = engine::MakeCanvas("Canvas");
    engine::Joystick* stick = engine::MakeJoystick("Stick", engine::RootOf(canvas),
                                                   {Anchor::BottomLeft, {100, 100}, {200, 200}});
    engine::TouchField* look = engine::MakeTouchField("Look", engine::RootOf(canvas),
                                                      {Anchor::Right, {0, 0}, {840, 1080}});
    const glm::vec2 stickCentre = engine::PointerRouter::CenterOf(stick->gameObject);
    const glm::vec2 lookCentre = engine::PointerRouter::CenterOf(look->gameObject);
    engine::AudioSource* feet = nullptr;
    Controller_Marger* merger = nullptr;

    ControllerMargerTest() {
        testkit::ResetAll();
        auto* rig = engine::GameObject::Create("Feet");
        feet = rig->AddComponent<engine::AudioSource>();
        feet->playOnAwake = false;
        merger = rig->AddComponent<Controller_Marger>();
        merger->Move_Joy_Stick = stick;
        merger->_FixedTouchField = look;
        merger->m_AudioSource = feet;
        merger->m_FootstepSounds = {Clip("stepA"), Clip("stepB")};
        // At 0.02 s a step, 0.4 s is 20 steps.
        merger->footStep_Length = 0.4f;
        // A fixed seed keeps whatever is drawn from engine::Random the same in every run.
        engine::Random::Seed(7);
    }
    // Cleared again so that a held stick or a freeze flag does not reach the tests that follow.
    ~ControllerMargerTest() override { testkit::ResetAll(); }

    void Step(int steps = 1) {
        for (int s = 0; s < steps; ++s)
            world.Tick(kStep);
    }
    // Times (unscaled seconds) of the footsteps played so far.
    std::vector<double> FootstepTimes() const {
        std::vector<double> times;
        for (const auto& e : world.FindService<engine::AudioSystem>()->events())
            if (e.kind == AudioEventKind::OneShot)
                times.push_back(e.time);
        return times;
    }
    Events Played() { return world.Service<engine::AudioSystem>().EventSummaries(); }
};

TEST_F(ControllerMargerTest, PublishesTheStickAndTheLookDrag) {
    // Half of the stick's radius of 100, hence the 0.5 published below.
    router.PointerDown(0, stickCentre + glm::vec2(50, 0));
    // The press gets a frame of its own; the drag is then measured from this point.
    router.PointerDown(1, lookCentre);
    Step();
    router.PointerMove(1, lookCentre + glm::vec2(12, -4));
    Step();  // the drag is published in the frame it was made
    EXPECT_EQ(StaticVariables::Joy_Stick_Input, glm::vec2(0.5f, 0.0f));
    EXPECT_EQ(StaticVariables::Mouse_Look_Input, glm::vec2(12, -4));
    Step();
    EXPECT_EQ(StaticVariables::Mouse_Look_Input, glm::vec2(0)) << "a drag is handed on once";
}

// The camera turns by what it reads each frame; the same drag must turn it as far whatever the
// frame rate and however the frames fall against the physics steps.
TEST_F(ControllerMargerTest, SameDragTurnsTheCameraAlikeAtAnyFrameRate) {
    auto* cam = engine::GameObject::Create("Cam")->AddComponent<engine::ThirdPersonCamera>();
    cam->lookInput = [] { return StaticVariables::Mouse_Look_Input; };
    struct Drag {
        const char* name;
        double seconds;  // the drag is spread evenly over the frames of this long
        float pixels;
    };
    const Drag drags[] = {{"a flick in one frame", 0.0, 60.0f},
                          {"a slow drag", 0.7, 300.0f},
                          {"a quick drag", 0.1, 120.0f}};
    for (const Drag& drag : drags) {
        for (const double fps : {30.0, 60.0, 144.0, 47.0}) {
            SCOPED_TRACE(testing::Message() << drag.name << " at " << fps << " fps");
            for (const double offset : {0.0, 0.007, 0.013}) {
                world.Tick(offset);  // shifts the frames against the steps
                // One world and camera serve all cases, so the yaw left by the case before is
                // removed.
                cam->yaw = 0.0f;
                router.PointerDown(1, lookCentre);
                world.Tick(1.0 / fps);
                // Rounds to the nearest whole frame and keeps at least one: 0.7 s at 47 fps is
                // 32.9, so 33 frames, while the flick's 0 becomes 1.
                const int frames = std::max(1, static_cast<int>(drag.seconds * fps + 0.5));
                for (int f = 1; f <= frames; ++f) {
                    // Positions are absolute, so each is a growing share of the full drag and the
                    // last lands exactly on it.
                    router.PointerMove(1, lookCentre + glm::vec2(drag.pixels * f / frames, 0));
                    world.Tick(1.0 / fps);
                }
                // Released where the last move ended, so letting go adds no drag.
                router.PointerUp(1, lookCentre + glm::vec2(drag.pixels, 0));
                // Spare frames let a late part of the drag arrive, and would also show one that is
                // counted twice.
                for (int f = 0; f < 6; ++f)
                    world.Tick(1.0 / fps);
                EXPECT_NEAR(cam->yaw, drag.pixels * cam->lookSensitivity, 1e-3f)
                    << "frames offset by " << offset << " s";
            }
        }
    }
}

TEST_F(ControllerMargerTest, PublishedInputIsZeroDuringDialogueAndAfterTheLevelEnds) {
    bool* const freezes[] = {&StaticVariables::Is_In_Dialog_Mode,
                             &StaticVariables::Is_Level_Complete, &StaticVariables::Is_Level_Fail};
    for (bool* freeze : freezes) {
        SCOPED_TRACE(testing::Message() << "freeze flag #" << (freeze - freezes[0]));
        router.PointerDown(0, stickCentre + glm::vec2(0, 80));
        router.PointerDown(1, lookCentre);
        Step();
        router.PointerMove(1, lookCentre + glm::vec2(30, 0));
        Step();
        // Both inputs have to be live first, or the zeros below would prove nothing.
        ASSERT_NE(StaticVariables::Joy_Stick_Input, glm::vec2(0));
        ASSERT_NE(StaticVariables::Mouse_Look_Input, glm::vec2(0));

        *freeze = true;
        // The thumb keeps moving while frozen, so there is a drag to suppress.
        router.PointerMove(1, lookCentre + glm::vec2(60, 0));
        Step(3);
        EXPECT_EQ(StaticVariables::Joy_Stick_Input, glm::vec2(0));
        EXPECT_EQ(StaticVariables::Mouse_Look_Input, glm::vec2(0));
        EXPECT_EQ(stick->Direction(), glm::vec2(0)) << "the stick lets go too";

        *freeze = false;
        // Both thumbs are lifted with the flag clear, so the next flag starts from rest.
        router.PointerUp(0, stickCentre);
        router.PointerUp(1, lookCentre);
        Step(2);
    }
}

TEST_F(ControllerMargerTest, DragMadeWhileOffOrFrozenNeverTurnsLater) {
    router.PointerDown(1, lookCentre);
    Step();
    merger->SetEnabled(false);
    // Moves while the component is off; the 40 pixels must be dropped rather than saved for when
    // it is on again.
    router.PointerMove(1, lookCentre + glm::vec2(40, 0));
    Step();
    merger->SetEnabled(true);
    Step();
    EXPECT_EQ(StaticVariables::Mouse_Look_Input, glm::vec2(0)) << "drag made while off";

    StaticVariables::Is_In_Dialog_Mode = true;
    router.PointerMove(1, lookCentre + glm::vec2(90, 0));
    Step();
    StaticVariables::Is_In_Dialog_Mode = false;
    Step();
    EXPECT_EQ(StaticVariables::Mouse_Look_Input, glm::vec2(0)) << "drag made in dialogue";
}

TEST_F(ControllerMargerTest, HeldStickStepsEveryFootStepLengthAndOnceMoreOnRelease) {
    router.PointerDown(0, stickCentre + glm::vec2(0, 100));
    // Three footsteps 0.4 s apart in 1.4 s mean the first comes more than 0.2 s into the hold, not
    // at the press; otherwise a fourth would fit.
    Step(70);  // 1.4 s held: three footsteps
    const std::vector<double> held = FootstepTimes();
    ASSERT_EQ(held.size(), 3u);
    EXPECT_NEAR(held[1] - held[0], 0.4, 1e-6);
    EXPECT_NEAR(held[2] - held[1], 0.4, 1e-6);

    router.PointerUp(0, stickCentre);
    Step(3);  // the release reaches the published stick one step later
    ASSERT_EQ(FootstepTimes().size(), 4u);
    EXPECT_LE(FootstepTimes()[3] - held[2], 0.4);
    // One second is more than two footstep lengths, so a timer still running would be heard.
    Step(50);
    EXPECT_EQ(FootstepTimes().size(), 4u) << "a stick at rest is silent";
}

TEST_F(ControllerMargerTest, TwoClipsAlternate) {
    // With two clips and no repeats the order is forced once the first is known, here the second
    // clip.
    for (int n = 0; n < 4; ++n)
        merger->PlayFootStepAudio();
    EXPECT_EQ(Played(), (Events{"OneShot Feet stepB", "OneShot Feet stepA", "OneShot Feet stepB",
                                "OneShot Feet stepA"}));
}

TEST_F(ControllerMargerTest, NeverTheSameClipTwiceInARow) {
    merger->m_FootstepSounds = {Clip("stepA"), Clip("stepB"), Clip("stepC"), Clip("stepD")};
    for (int n = 0; n < 40; ++n)
        merger->PlayFootStepAudio();
    // Each summary names the source and the clip, and the source here is always Feet, so differing
    // text means a differing clip.
    const Events played = Played();
    ASSERT_EQ(played.size(), 40u);
    for (size_t n = 1; n < played.size(); ++n)
        EXPECT_NE(played[n], played[n - 1]) << "footstep " << n;
}

TEST_F(ControllerMargerTest, ResetLetsGoOfTheStickAndZeroesBothInputs) {
    router.PointerDown(0, stickCentre + glm::vec2(-60, 0));
    Step(2);
    // Set by hand because no look drag is made here.
    StaticVariables::Mouse_Look_Input = glm::vec2(5, 5);
    // No Step follows, so the zeros must come from the reset itself and not from the next update.
    merger->Reset_Controll_Data();
    EXPECT_EQ(stick->Direction(), glm::vec2(0));
    EXPECT_EQ(StaticVariables::Joy_Stick_Input, glm::vec2(0));
    EXPECT_EQ(StaticVariables::Mouse_Look_Input, glm::vec2(0));
}

}  // namespace
}  // namespace game
