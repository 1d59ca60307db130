/*
 * Checks a component that raises its event a set time after being switched on, or directly through
 * Invoke_Delay. Delayed counts the raises while the tests step frames, toggle the object or change
 * the time scale.
 */
#include "game/interaction/InvokeWithDelay.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {
namespace {

// 0.1 s frames; the delayed call waits 0.5 s of scaled time.
struct Delayed {
    engine::World world;
    InvokeWithDelay* delay = nullptr;
    int raised = 0;

    explicit Delayed(bool onStart) {
        world.BeginConstruction();
        delay = engine::GameObject::Create("Delay")->AddComponent<InvokeWithDelay>();
        delay->DelayTime = 0.5f;
        delay->Is_OnStart = onStart;
        delay->_event.AddConfigured([this] { ++raised; });
        world.EndConstruction();
    }
    void Frames(int n) { world.RunFrames(n, 0.1); }
};

TEST(InvokeWithDelay, RaisesOnceDelayTimeAfterSwitchOn) {
    Delayed d(true);
    // Four frames make 0.4 s, just short of the wait, and two more make 0.6 s.
    d.Frames(4);
    EXPECT_EQ(d.raised, 0);
    d.Frames(2);
    EXPECT_EQ(d.raised, 1);
    d.Frames(10);
    EXPECT_EQ(d.raised, 1);
}

TEST(InvokeWithDelay, EachSwitchOnSchedulesAgain) {
    Delayed d(true);
    d.Frames(6);
    d.delay->gameObject->SetActive(false);
    d.delay->gameObject->SetActive(true);
    d.Frames(6);
    EXPECT_EQ(d.raised, 2);
}

TEST(InvokeWithDelay, SwitchedOffAndOnBeforeItsTimeRaisesOnceForTheLatestSwitchOn) {
    Delayed d(true);
    d.Frames(2);
    d.delay->gameObject->SetActive(false);
    d.delay->gameObject->SetActive(true);
    // By now 0.6 s have passed since the first switch-on but 0.4 s since the second, so a leftover
    // first call would already have been counted.
    d.Frames(4);  // past the first switch-on's time
    EXPECT_EQ(d.raised, 0);
    d.Frames(2);
    EXPECT_EQ(d.raised, 1);
    d.Frames(10);
    EXPECT_EQ(d.raised, 1);
}

TEST(InvokeWithDelay, WithoutOnStartOnlyInvokeDelayRaises) {
    Delayed d(false);
    d.Frames(10);
    EXPECT_EQ(d.raised, 0);
    // No frame runs before the check, so this call raises at once and does not wait for DelayTime.
    d.delay->Invoke_Delay();
    EXPECT_EQ(d.raised, 1);
}

TEST(InvokeWithDelay, PauseHoldsTheWait) {
    Delayed d(true);
    engine::Time::SetTimeScale(0.0f);
    // Twenty frames would be 2 s unscaled, but at scale 0 they add nothing to the wait.
    d.Frames(20);
    EXPECT_EQ(d.raised, 0);
    engine::Time::SetTimeScale(1.0f);
    d.Frames(6);
    EXPECT_EQ(d.raised, 1);
}

}  // namespace
}  // namespace game
