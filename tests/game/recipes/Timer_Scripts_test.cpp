/*
 * Drives a countdown timer through simulated frames and checks what a player would see and hear:
 * text, bar, sounds, completion event, hiding and the display's flight. Each test starts the
 * timer, advances the world's clock, then reads the components the fixture wired up. The expected
 * times share one schedule: the starting text stays for the first second, the count then runs for
 * the requested time, completion follows and the object hides a second later. A start of 5
 * therefore completes at 6 and hides at 7.
 */
#include "game/recipes/Timer_Scripts.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

using Events = std::vector<std::string>;
constexpr double kFrame = 1.0 / 60.0;
constexpr double kWithinAFrame = kFrame + 1e-3;

// The sample count is the seconds times the rate of 100 passed last, so 0.2 s gives 20 samples.
engine::AudioClipPtr Clip(const std::string& name, float seconds) {
    return engine::AudioClip::Create(name, static_cast<int>(seconds * 100), 1, 100);
}

// The HUD timer: hidden, with its sound source, text, bar and flying display, as a scene
// would set it up. Every completion is recorded with its time.
class TimerScriptsTest : public ::testing::Test {
protected:
    // Declared first so that it is built before the initialisers below create objects, and
    // destroyed after the other members.
    engine::World world;
    engine::GameObject* timerObj = engine::GameObject::Create("Timer");
    Timer_Scripts* timer = timerObj->AddComponent<Timer_Scripts>();
    engine::AudioSource* source = timerObj->AddComponent<engine::AudioSource>();
    engine::GameObject* display = engine::GameObject::Create("Time_Obj", timerObj->transform());
    engine::Animator* animator = display->AddComponent<engine::Animator>();
    engine::Text* text =
        engine::GameObject::Create("Seconds", display->transform())->AddComponent<engine::Text>();
    engine::Image* bar =
        engine::GameObject::Create("Bar", display->transform())->AddComponent<engine::Image>();
    engine::Transform* start = engine::GameObject::Create("Ini_Pos")->transform();
    engine::Transform* corner = engine::GameObject::Create("Timer_Target")->transform();
    std::vector<double> completions;

    TimerScriptsTest() {
        // Keeps the source quiet until the timer uses it, so the recorded sound events are the
        // timer's own.
        source->playOnAwake = false;
        timer->_time_left_text = text;
        timer->Time_Bar = bar;
        timer->_defulat_Sound = Clip("tick", 1.0f);
        timer->_Completed_Sound = Clip("done", 0.2f);
        timer->Time_Obj = display;
        timer->Ini_Pos = start;
        timer->Timer_Target = corner;
        start->SetPosition({1.0f, 2.0f, 0.0f});
        corner->SetPosition({11.0f, 2.0f, 0.0f});
        // Stores the world's absolute time. A test that starts the timer later than time 0 has to
        // subtract its own start.
        timer->Timer_Complete_Action_Event.AddListener(
            [this] { completions.push_back(engine::Time::time()); });
        // Hidden last, after the wiring, so a test that finds the object active knows that
        // starting the timer showed it.
        timerObj->SetActive(false);
    }
    Events Played() { return world.Service<engine::AudioSystem>().EventSummaries(); }
    // Runs frames until `seconds` have passed, calling `each` after every frame.
    template <class Fn>
    void RunWatching(double seconds, Fn&& each) {
        // Adding 0.5 rounds to the nearest frame. 6.5 s is 390 frames, and a quotient a hair under
        // that would otherwise lose one.
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) {
            world.Tick(kFrame);
            each();
        }
    }
};

TEST_F(TimerScriptsTest, FirstShowsTheRequestedTimeAsAPlainNumber) {
    struct Case {
        float time;
        const char* shown;
        float fill;  // the bar takes the time itself, limited to 1
    };
    const Case cases[] = {
        {5.0f, "5", 1.0f}, {2.5f, "2.5", 1.0f}, {0.5f, "0.5", 0.5f}, {0.0f, "0", 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_TRUE(timer->CallMethod("Start_timer", c.time));
        // Half a second ends before the first wait does, so the starting text is still up. The
        // next case then restarts a timer that is already running.
        world.RunSeconds(0.5);
        EXPECT_TRUE(timerObj->activeSelf());
        EXPECT_EQ(text->text, c.shown);
        EXPECT_FLOAT_EQ(bar->fillAmount(), c.fill);
    }
}

TEST_F(TimerScriptsTest, CountsDownWholeSecondsTruncatedToZero) {
    timer->Start_timer(5.0f);
    // Seeded with the text set by the start itself, so index i lines up with second i: "4" is at
    // index 1 and due at 1 s.
    std::vector<std::string> shown{text->text};
    std::vector<double> since{0.0};
    RunWatching(6.5, [&] {
        if (text->text != shown.back()) {
            shown.push_back(text->text);
            since.push_back(engine::Time::time());
        }
    });

    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    for (size_t i = 1; i < since.size(); ++i)
        EXPECT_NEAR(since[i], static_cast<double>(i), kWithinAFrame) << shown[i];
}

TEST_F(TimerScriptsTest, BarDrainsAsRemainingOverStart) {
    timer->Start_timer(4.0f);
    // The count begins after the first second, so 2 s in, 3 of 4 seconds remain and the bar is at
    // 0.75. At 4 s, 1 of 4 remains.
    world.RunSeconds(1.0 + 1.0);
    EXPECT_NEAR(bar->fillAmount(), 0.75f, 0.01f);
    world.RunSeconds(2.0);
    EXPECT_NEAR(bar->fillAmount(), 0.25f, 0.01f);
}

TEST_F(TimerScriptsTest, CompletesOneSecondAfterTheCountAndHidesASecondLater) {
    struct Case {
        float time;
        double completesAt;
        const char* lastShown;  // a time of 0 or less keeps its first text
    };
    // A time of 0 or less has nothing to count, so its completion comes after the first second
    // alone.
    const Case cases[] = {
        {5.0f, 6.0, "0"}, {10.0f, 11.0, "0"}, {0.0f, 1.0, "0"}, {-2.0f, 1.0, "-2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        completions.clear();
        // The cases share one running clock, so times are measured from each case's start.
        const double t0 = engine::Time::time();
        timer->Start_timer(c.time);
        // A negative value means not hidden yet, so just the first hidden frame is noted.
        double hiddenAt = -1.0;
        RunWatching(c.completesAt + 1.5, [&] {
            if (hiddenAt < 0.0 && !timerObj->activeSelf())
                hiddenAt = engine::Time::time() - t0;
        });
        ASSERT_EQ(completions.size(), 1u);
        EXPECT_NEAR(completions[0] - t0, c.completesAt, kWithinAFrame);
        // The tolerance is doubled because the wait before hiding can round up by a frame on top
        // of the completion's own delay.
        EXPECT_NEAR(hiddenAt, c.completesAt + 1.0, 2 * kWithinAFrame);
        EXPECT_EQ(text->text, c.lastShown);
    }
}

TEST_F(TimerScriptsTest, TicksInALoopThenPlaysTheCompletionOnce) {
    timer->Start_timer(5.0f);
    // Runs past the completion at 6 and the hiding at 7, so a sound or stop logged by either would
    // show up in the list.
    world.RunSeconds(8.0);

    EXPECT_EQ(Played(), (Events{"Play Timer tick", "Play Timer done"}));
    const auto& events = world.Service<engine::AudioSystem>().events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(events[0].loop);
    EXPECT_NEAR(events[0].time, 1.0, kWithinAFrame);
    EXPECT_FALSE(events[1].loop);
    EXPECT_NEAR(events[1].time, 6.0, kWithinAFrame);
}

TEST_F(TimerScriptsTest, RestartRaisesOnlyTheNewerCompletion) {
    timer->Start_timer(5.0f);
    world.RunSeconds(3.0);
    timer->Start_timer(5.0f);
    // Ends at 11 s. The first countdown would have completed at 6, inside this run, while the
    // second is due at 3 + 6 = 9.
    world.RunSeconds(8.0);

    ASSERT_EQ(completions.size(), 1u);
    EXPECT_NEAR(completions[0], 9.0, kWithinAFrame);
    EXPECT_EQ(Played(),
              (Events{"Play Timer tick", "Stop Timer", "Play Timer tick", "Play Timer done"}));
}

TEST_F(TimerScriptsTest, ListenerRestartingTheTimerGetsTheNewCompletionOnly) {
    // Without this flag each completion would start another countdown and the second one would not
    // be the last.
    bool restarted = false;
    timer->Timer_Complete_Action_Event.AddListener([&] {
        if (!restarted) {
            restarted = true;
            timer->Start_timer(2.0f);
        }
    });
    timer->Start_timer(1.0f);
    world.RunSeconds(2.5);
    EXPECT_TRUE(timerObj->activeSelf());  // the old countdown's hide never comes
    // Ends at 5.5 s. The restart at 2.0 waits 1 s and counts 2 s, so its completion is due at 5.0.
    world.RunSeconds(3.0);
    ASSERT_EQ(completions.size(), 2u);
    EXPECT_NEAR(completions[0], 2.0, kWithinAFrame);
    // Restarted mid-frame, so each of its waits may round up by a frame.
    EXPECT_NEAR(completions[1], 5.0, 4 * kFrame);
}

TEST_F(TimerScriptsTest, ZeroTimeScaleFreezesTheCountdown) {
    timer->Start_timer(5.0f);
    world.RunSeconds(2.5);
    const std::string shown = text->text;
    const float fill = bar->fillAmount();
    engine::Time::SetTimeScale(0.0f);
    // Frames still run here, but they add no game time, so the count stays 2.5 s after its start.
    world.RunSeconds(10.0);
    EXPECT_EQ(text->text, shown);
    EXPECT_FLOAT_EQ(bar->fillAmount(), fill);
    EXPECT_TRUE(completions.empty());

    engine::Time::SetTimeScale(1.0f);
    // Resuming from 2.5 s, four more seconds reach 6.5, past the completion due at 6.
    world.RunSeconds(4.0);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(TimerScriptsTest, FlyFollowsTheCurveAndStopsAfterItsDuration) {
    timer->Time_To_Complete = 2.0f;
    timer->Scalar_Multiplier = 0.5f;
    timer->_Curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);  // overshoots 1
    timer->Start_timer(5.0f);
    EXPECT_TRUE(timer->CallMethod("Start_Movement"));

    world.RunSeconds(0.5);  // progress 0.25: the curve gives 0.5
    EXPECT_FALSE(animator->enabled());
    // Halfway along the curve's output: x is 1 + 0.5 * 10 = 6, and the scale has gone half the way
    // from 1 to 0.5, which is 0.75.
    EXPECT_NEAR(display->transform()->position().x, 6.0f, 1e-3f);
    EXPECT_NEAR(display->transform()->localScale().x, 0.75f, 1e-3f);

    world.RunSeconds(1.0);  // progress 0.75: the curve's 1.5 is limited to 1
    EXPECT_NEAR(display->transform()->position().x, 11.0f, 1e-3f);
    EXPECT_NEAR(display->transform()->localScale().z, 0.5f, 1e-3f);

    // 2.1 s in total, just past the 2 s flight. The move flag and clock are reset while the
    // display stays at the target.
    world.RunSeconds(0.6);
    EXPECT_FALSE(timer->Move_To_Pos);
    EXPECT_FLOAT_EQ(timer->Current_Time, 0.0f);
    EXPECT_NEAR(display->transform()->position().x, 11.0f, 1e-3f);

    timer->Start_timer(5.0f);  // back to the start pose with the animation running again
    EXPECT_EQ(display->transform()->position(), start->position());
    EXPECT_TRUE(animator->enabled());
}

}  // namespace
}  // namespace game
