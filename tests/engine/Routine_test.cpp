/*
 * Checks how coroutines and delayed calls by name behave as simulated frames pass. A test starts a
 * routine on a host behaviour, steps the world by a chosen number of frames, then compares the log
 * or counters with what those frames should have produced. A routine runs inside StartCoroutine up
 * to its first wait, so expected logs can begin at frame 0. The Door tests at the end drive Invoke
 * and CancelInvoke the same way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/World.h"

using namespace engine;

namespace {

class Host : public Behaviour {};

class RoutineTest : public ::testing::Test {
protected:
    // Declared first because host's initializer creates a GameObject in it; members are built in
    // this order and destroyed in reverse.
    World world;
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
    std::vector<std::string> log;

    // Logs "<tag>@<frame>" at each step.
    void Mark(const std::string& tag) {
        log.push_back(tag + "@" + std::to_string(Time::frameCount()));
    }
};

using Log = std::vector<std::string>;

TEST_F(RoutineTest, RunsSynchronouslyUpToItsFirstWait) {
    auto r = [this]() -> Routine {
        Mark("a");
        co_await next_frame();
        Mark("b");
        co_await next_frame();
        Mark("c");
    };
    RoutineHandle h = host->StartCoroutine(r());
    EXPECT_EQ(log, (Log{"a@0"}));
    EXPECT_TRUE(h.IsRunning());
    world.RunFrames(3);
    EXPECT_EQ(log, (Log{"a@0", "b@1", "c@2"}));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(world.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, ScaledWaitsFollowTimeScale) {
    struct Case {
        float timeScale;
        int frames;  // at 0.1 s each
        bool woke;
    };
    // At scale 1, 4 frames give 0.4 s and 6 give 0.6 s against the 0.5 s wait; scale 2 turns 3
    // frames into 0.6 s. No case lands on exactly 0.5 s, where rounding would decide.
    for (const Case& c :
         {Case{1.0f, 4, false}, Case{1.0f, 6, true}, Case{0.0f, 100, false}, Case{2.0f, 3, true}}) {
        bool woke = false;
        Time::SetTimeScale(c.timeScale);
        auto r = [&woke]() -> Routine {
            co_await wait_seconds(0.5);
            woke = true;
        };
        RoutineHandle h = host->StartCoroutine(r());
        world.RunFrames(c.frames, 0.1);
        EXPECT_EQ(woke, c.woke) << "timeScale " << c.timeScale << ", " << c.frames << " frames";
        // Some cases leave the routine waiting. Stop it here, since it would otherwise write to
        // this iteration's woke after that variable and the lambda r are gone.
        h.Stop();
    }
}

TEST_F(RoutineTest, RealtimeWaitIgnoresTimeScale) {
    bool woke = false;
    Time::SetTimeScale(0);
    auto r = [&woke]() -> Routine {
        co_await wait_seconds_realtime(0.25);
        woke = true;
    };
    host->StartCoroutine(r());
    // 3 frames of 0.1 s pass the 0.25 s wait even at scale 0, so the step handed to the world
    // counts as real time.
    world.RunFrames(3, 0.1);
    EXPECT_TRUE(woke);
}

TEST_F(RoutineTest, StopByHandleLeavesOthersRunning) {
    int a = 0, b = 0;
    auto counter = [](int& n) -> Routine {
        for (;;) {
            ++n;
            co_await next_frame();
        }
    };
    RoutineHandle ha = host->StartCoroutine(counter(a));
    host->StartCoroutine(counter(b));
    world.RunFrames(2);
    host->StopCoroutine(ha);
    world.RunFrames(2);
    // One count during StartCoroutine plus one per frame: a gets 1 + 2 before its stop, b gets 1 +
    // 4.
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);
    EXPECT_FALSE(ha.IsRunning());
    ha.Stop();  // stopping twice is harmless
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsRoutinesButDisablingDoesNot) {
    int n = 0;
    auto counter = [&n]() -> Routine {
        for (;;) {
            co_await next_frame();
            ++n;
        }
    };
    host->StartCoroutine(counter());
    host->SetEnabled(false);
    world.RunFrames(2);
    EXPECT_EQ(n, 2);
    host->gameObject->SetActive(false);
    host->gameObject->SetActive(true);
    world.RunFrames(2);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(world.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
    host->gameObject->SetActive(false);
    auto r = []() -> Routine { co_return; };
    EXPECT_FALSE(host->StartCoroutine(r()));
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToTheEnd) {
    auto inner = [this]() -> Routine {
        Mark("inner");
        co_await next_frame();
        Mark("inner-end");
    };
    auto outer = [this, inner]() -> Routine {
        Mark("outer");
        // inner starts within this same frame, and outer resumes in the frame where inner ends, so
        // no frame is lost on either side.
        co_await inner();
        Mark("outer-end");
    };
    host->StartCoroutine(outer());
    world.RunFrames(2);
    EXPECT_EQ(log, (Log{"outer@0", "inner@0", "inner-end@1", "outer-end@1"}));
}

TEST_F(RoutineTest, StoppingANestedRoutineFreesTheWholeChain) {
    bool innerResumed = false;
    auto inner = [&innerResumed]() -> Routine {
        co_await wait_seconds(1);
        innerResumed = true;
    };
    auto outer = [inner]() -> Routine { co_await inner(); };
    RoutineHandle h = host->StartCoroutine(outer());
    // h names the outer routine, yet the one waiting on time is inner; stopping outer must also
    // drop inner's pending wait.
    h.Stop();
    world.RunFrames(120);
    EXPECT_FALSE(innerResumed);
}

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
    int steps = 0;
    RoutineHandle self;
    auto r = [&]() -> Routine {
        for (;;) {
            ++steps;
            // Called from inside the routine being stopped, so its frame can't be freed yet; the
            // body goes on to the co_await and never resumes. Step 1 is at the start, step 2 in
            // frame 1, and the other four frames add none.
            if (steps == 2)
                host->StopAllCoroutines();
            co_await next_frame();
        }
    };
    self = host->StartCoroutine(r());
    world.RunFrames(5);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(self.IsRunning());
}

TEST_F(RoutineTest, EndOfFrameRunsAfterLateUpdateOfTheSameFrame) {
    class Late : public Behaviour {
    public:
        std::vector<std::string>* log;
        void LateUpdate() override { log->push_back("late"); }
    };
    GameObject::Create("L")->AddComponent<Late>()->log = &log;
    world.Tick(0.01);  // Start the Late behaviour
    log.clear();
    auto r = [this]() -> Routine {
        co_await next_frame();
        log.push_back("routine");
        co_await end_of_frame();
        log.push_back("end");
        co_await end_of_frame();
        log.push_back("end2");
    };
    host->StartCoroutine(r());
    world.RunFrames(2, 0.01);
    // The second end_of_frame begins when frame 1 is already at its end, so it waits for the end
    // of frame 2.
    EXPECT_EQ(log, (Log{"routine", "late", "end", "late", "end2"}));
}

TEST_F(RoutineTest, NextFrameBegunAtTheEndOfAFrameResumesInTheNextFrame) {
    auto r = [this]() -> Routine {
        co_await end_of_frame();
        Mark("eof");
        co_await next_frame();
        Mark("next");
    };
    host->StartCoroutine(r());
    world.RunFrames(2);
    EXPECT_EQ(log, (Log{"eof@1", "next@2"}));
}

TEST_F(RoutineTest, WaitUntilChecksEveryFrame) {
    int checks = 0;
    bool done = false;
    auto r = [&]() -> Routine {
        co_await wait_until([&] { return ++checks == 3; });
        done = true;
    };
    host->StartCoroutine(r());
    world.RunFrames(2);
    // The predicate is not run during StartCoroutine: two frames make two checks, and the third
    // frame's check returns true.
    EXPECT_FALSE(done);
    world.RunFrames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(checks, 3);
}

// A routine's locals may refer to its owner: their destructors run before the owner is freed
// (ASan reports it otherwise).
TEST_F(RoutineTest, FramesOfADestroyedOwnerAreFreedBeforeIt) {
    class Keeper : public Behaviour {
    public:
        int* released = nullptr;
        int holds = 0;
    };
    struct Hold {
        Keeper* k;
        // Writes through k, so it would touch freed memory if the owner went before the coroutine
        // frame.
        ~Hold() {
            --k->holds;
            ++*k->released;
        }
    };
    int released = 0;
    // The owner can go by Destroy or with its scene; both paths must release the hold once, giving
    // 2.
    for (bool viaSceneLoad : {false, true}) {
        SceneManager::SetBuildList({{"Empty", [] {}}});
        Keeper* k = GameObject::Create("Keeper")->AddComponent<Keeper>();
        k->released = &released;
        auto r = [](Keeper* keeper) -> Routine {
            ++keeper->holds;
            Hold hold{keeper};
            co_await wait_seconds(100);
        };
        k->StartCoroutine(r(k));
        if (viaSceneLoad)
            SceneManager::LoadScene(0);
        else
            Destroy(k->gameObject);
        world.RunFrames(2);
    }
    EXPECT_EQ(released, 2);
}

// --- delayed calls by name

class Door : public Behaviour {
public:
    std::vector<std::string> calls;
    Door() {
        // Invoke finds a method by the string given here; a name that is not exposed, such as
        // Open, can't be called.
        Expose("CloseDoor", &Door::CloseDoor);
        Expose("Ring", &Door::Ring);
    }
    void CloseDoor() { calls.push_back("close@" + std::to_string(Time::time())); }
    void Ring() { calls.push_back("ring"); }
};

TEST_F(RoutineTest, DelayedCallsRunWhenDueAndCancelByName) {
    Door* door = GameObject::Create("Door")->AddComponent<Door>();
    door->Invoke("CloseDoor", 0.3);
    door->Invoke("Ring", 0.1);
    door->Invoke("Ring", 0.2);
    EXPECT_TRUE(door->IsInvoking("Ring"));
    // At 0.15 s the call due at 0.1 has run and the one due at 0.2 is pending, so the cancel
    // removes just that one. Two more frames reach 0.45 s, past CloseDoor's 0.3.
    world.RunFrames(1, 0.15);
    door->CancelInvoke("Ring");
    EXPECT_FALSE(door->IsInvoking("Ring"));
    world.RunFrames(2, 0.15);
    ASSERT_EQ(door->calls.size(), 2u);
    EXPECT_EQ(door->calls[0], "ring");
    EXPECT_EQ(door->calls[1].rfind("close@", 0), 0u);
}

TEST_F(RoutineTest, DelayedCallsFreezeAtTimeScaleZeroAndSurviveDisabling) {
    Door* door = GameObject::Create("Door")->AddComponent<Door>();
    door->Invoke("Ring", 0.1);
    Time::SetTimeScale(0);
    world.RunFrames(10, 0.1);
    EXPECT_TRUE(door->calls.empty());
    Time::SetTimeScale(1);
    door->SetEnabled(false);
    world.RunFrames(2, 0.1);
    EXPECT_EQ(door->calls, (Log{"ring"}));
}

TEST_F(RoutineTest, InvokeOfAnUnknownMethodLogsAndStops) {
    Door* door = GameObject::Create("Door")->AddComponent<Door>();
    LogCapture capture(LogCapture::Quiet);
    door->InvokeRepeating("Open", 0.0, 0.1);
    world.RunFrames(5, 0.1);
    EXPECT_EQ(capture.Count("no method 'Open'"), 1u);
    EXPECT_FALSE(door->IsInvoking("Open"));
}

TEST_F(RoutineTest, DestroyingTheTargetCancelsItsCalls) {
    Door* door = GameObject::Create("Door")->AddComponent<Door>();
    door->Invoke("Ring", 0.5);
    // door dangles once the object is freed, so its calls can't be read; the test passes by
    // getting through the frames.
    Destroy(door->gameObject);
    world.RunFrames(60);  // no use after free (ASan) and no call
}

}  // namespace
