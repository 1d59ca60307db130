/*
 * Checks the state machine that plays clips on an object tree: curves, marks, transitions,
 * parameters, time scale and the IK pass. Build makes an actor with an arm, a hand and a prop,
 * gives it a controller and adds a listener that records marks and hooks in the shared calls list.
 * Tests tick the world and compare the hand's x, the current state and that list. Many clips hold
 * the hand at a fixed x, so the pose tells which state is playing. Evaluate steps one animator
 * directly, outside the world's frame.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/World.h"

using namespace engine;

namespace {

using Calls = std::vector<std::string>;
// Filled by Listener and emptied in SetUp; some tests also clear it midway to look at one step
// alone.
Calls calls;

// Answers marks and records the order of its hooks.
class Listener : public Behaviour {
public:
    Animator* animator = nullptr;
    // When set, the IK entry includes this transform's x, which shows whether the pose was written
    // before the hook ran.
    Transform* watched = nullptr;
    // Switched off again by a test to see the goals lapse.
    bool setGoals = false;

    Listener() {
        // Marks reach these methods by name with the argument stored in the clip: text for Mark, a
        // whole number for Hit.
        Expose("Mark", &Listener::Mark);
        Expose("Hit", &Listener::Hit);
    }
    void Mark(const std::string& what) { calls.push_back(what); }
    void Hit(int n) { calls.push_back("Hit" + std::to_string(n)); }
    void Update() override { calls.push_back("Update"); }
    void LateUpdate() override { calls.push_back("LateUpdate"); }
    void OnAnimatorIK(int layer) override {
        calls.push_back("IK" + std::to_string(layer) +
                        (watched ? " x=" + std::to_string(watched->localPosition().x) : ""));
        if (!setGoals)
            return;
        animator->SetIKPosition(AvatarIKGoal::RightHand, {1, 2, 3});
        // Out of range on purpose: the weight must come back as 1.
        animator->SetIKPositionWeight(AvatarIKGoal::RightHand, 100.0f);
        animator->SetIKRotation(AvatarIKGoal::RightHand, Transform::FromEuler({0, 90, 0}));
        animator->SetIKRotationWeight(AvatarIKGoal::RightHand, 1.0f);
        animator->SetLookAtPosition({0, 1, 4});
        animator->SetLookAtWeight(0.5f);
    }
};

std::shared_ptr<AnimationClip> Clip(const std::string& name, float length, bool loop = false) {
    auto clip = std::make_shared<AnimationClip>(name, loop);
    // Clips without curves need their length set; exit times and normalized time are measured
    // against it.
    clip->SetLength(length);
    return clip;
}

// A clip that holds the hand at `x`.
AnimationClipPtr HoldHand(const std::string& name, float x) {
    auto clip = Clip(name, 1.0f);
    // The value is the same throughout, so the hand's x names the state whatever its time.
    clip->SetCurve("Arm/Hand", AnimatedProperty::PositionX, AnimationCurve::Constant(0, 1, x));
    return clip;
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }

    // Actor (animator, listener) / Arm / Hand, and Actor / Prop.
    Animator* Build(std::shared_ptr<AnimatorController> controller) {
        // Lifecycle calls wait for EndConstruction, when the controller is set and the listener
        // knows its animator.
        world.BeginConstruction();
        actor = GameObject::Create("Actor");
        hand =
            GameObject::Create("Hand", GameObject::Create("Arm", actor->transform())->transform());
        prop = GameObject::Create("Prop", actor->transform());
        animator = actor->AddComponent<Animator>();
        animator->controller = std::move(controller);
        listener = actor->AddComponent<Listener>();
        listener->animator = animator;
        world.EndConstruction();
        return animator;
    }
    // One state playing `clip`.
    Animator* BuildWith(AnimationClipPtr clip) {
        auto controller = std::make_shared<AnimatorController>("Solo");
        // The state is named Play, so Play("Play") restarts it. Being the sole state, it is where
        // the animator starts.
        controller->AddState("Play", std::move(clip));
        return Build(controller);
    }
    float HandX() const { return hand->transform()->localPosition().x; }
    // The marks and IK calls recorded, without the Update / LateUpdate noise.
    static Calls Marks() {
        // Keeps mark entries in order. IK entries are dropped by prefix because they may carry an
        // x value.
        Calls out;
        for (const std::string& c : calls)
            if (c != "Update" && c != "LateUpdate" && c.rfind("IK", 0) != 0)
                out.push_back(c);
        return out;
    }

    World world;
    GameObject* actor = nullptr;
    GameObject* hand = nullptr;
    GameObject* prop = nullptr;
    Animator* animator = nullptr;
    Listener* listener = nullptr;
};

TEST_F(AnimatorTest, ClipMovesAChildAndSwitchesAnObject) {
    auto clip = Clip("Wave", 1.0f);
    clip->SetCurve("Arm/Hand", AnimatedProperty::PositionX, AnimationCurve::Linear(0, 0, 1, 2));
    clip->SetCurve("Arm/Hand", AnimatedProperty::EulerY, AnimationCurve::Linear(0, 0, 1, 90));
    // Off from 0 s and on from 0.5 s; the value holds between keys.
    clip->AddActiveKey("Prop", 0.0f, false).AddActiveKey("Prop", 0.5f, true);
    BuildWith(clip);

    world.Tick(0.25);
    EXPECT_NEAR(HandX(), 0.5f, 1e-5f);
    EXPECT_NEAR(hand->transform()->localEulerAngles().y, 22.5f, 1e-3f);
    EXPECT_FALSE(prop->activeSelf());
    world.Tick(0.25);
    EXPECT_NEAR(HandX(), 1.0f, 1e-5f);
    EXPECT_TRUE(prop->activeSelf());
    world.RunFrames(10, 0.25);  // does not loop: holds the last pose
    EXPECT_NEAR(HandX(), 2.0f, 1e-5f);
    // Normalized time keeps counting after the clip ends: 0.5 s + 2.5 s on a 1 s clip is 3.
    EXPECT_NEAR(animator->GetNormalizedTime(), 3.0, 1e-5);
}

TEST_F(AnimatorTest, MarksFireOncePerPass) {
    auto clip = Clip("Once", 1.0f);
    clip->AddEvent(0.0f, "Mark", std::string("start"))
        .AddEvent(0.25f, "Hit", 1)
        .AddEvent(0.5f, "Hit", 2)
        .AddEvent(1.0f, "Mark", std::string("end"));
    BuildWith(clip);
    // 3 s on a 1 s clip. The marks at 0 and at 1.0 lie on its two ends, and both must fire, once.
    world.RunFrames(30, 0.1);
    EXPECT_EQ(Marks(), (Calls{"start", "Hit1", "Hit2", "end"}));
}

TEST_F(AnimatorTest, BigFrameFiresEveryMarkItJumpsOverInOrder) {
    auto clip = Clip("Once", 1.0f);
    // Added out of time order; they must still fire by time.
    clip->AddEvent(0.7f, "Hit", 3).AddEvent(0.2f, "Hit", 1).AddEvent(0.4f, "Hit", 2);
    BuildWith(clip);
    // Lets the 1.5 s step through whole; a clamp to 1/3 s would reach just the mark at 0.2.
    world.time().maximumDeltaTime = 5.0f;
    world.Tick(1.5);
    EXPECT_EQ(Marks(), (Calls{"Hit1", "Hit2", "Hit3"}));
    world.Tick(1.5);
    EXPECT_EQ(Marks().size(), 3u);
}

TEST_F(AnimatorTest, LoopWrapFiresEndMarksThenStartMarks) {
    auto clip = Clip("Loop", 1.0f, /*loop=*/true);
    clip->AddEvent(0.0f, "Mark", std::string("start"))
        .AddEvent(0.9f, "Mark", std::string("late"))
        .AddEvent(1.0f, "Mark", std::string("end"));
    BuildWith(clip);
    world.time().maximumDeltaTime = 5.0f;  // frames are not clamped to 1/3 s here
    world.Tick(0.5);
    world.Tick(0.45);
    // Time is now 0.95, with the mark at 1.0 still ahead.
    EXPECT_EQ(Marks(), (Calls{"start", "late"}));
    calls.clear();
    world.Tick(0.1);  // 1.05: over the wrap
    EXPECT_EQ(Marks(), (Calls{"end", "start"}));
    calls.clear();
    world.Tick(2.0);  // 3.05: two more passes in one frame
    // From 1.05 to 3.05 the marks fall at 1.9, 2.0 (end, then start), 2.9 and 3.0 (end, then
    // start).
    EXPECT_EQ(Marks(), (Calls{"late", "end", "start", "late", "end", "start"}));
}

TEST_F(AnimatorTest, MarkNobodyAnswersIsLoggedOnce) {
    auto clip = Clip("Once", 0.5f);
    clip->AddEvent(0.1f, "Nobody");
    BuildWith(clip);
    LogCapture log(LogCapture::Quiet);
    world.RunFrames(60);
    EXPECT_EQ(log.Count("'Nobody'"), 1u);
}

TEST_F(AnimatorTest, MissingOrDestroyedTargetsAreSkipped) {
    auto clip = Clip("Reach", 1.0f);
    clip->SetCurve("Arm/Finger", AnimatedProperty::PositionX, AnimationCurve::Constant(0, 1, 5));
    clip->SetCurve("Prop", AnimatedProperty::PositionY, AnimationCurve::Constant(0, 1, 3));
    // Added last, so it shows that a curve without a target doesn't stop the ones after it.
    clip->SetCurve("Arm/Hand", AnimatedProperty::PositionX, AnimationCurve::Constant(0, 1, 1));
    // Opened before the build so that a line logged while the clip is bound to its targets is
    // counted too.
    LogCapture log(LogCapture::Quiet);
    BuildWith(clip);
    world.RunFrames(3);
    // Three frames, one line: a missing path is not reported per frame.
    EXPECT_EQ(log.Count("no child 'Arm/Finger'"), 1u);
    EXPECT_FLOAT_EQ(HandX(), 1.0f);
    Destroy(prop);
    world.RunFrames(3);
    EXPECT_FLOAT_EQ(HandX(), 1.0f);
}

TEST_F(AnimatorTest, TriggerIsConsumedByTheTransitionThatTakesIt) {
    auto controller = std::make_shared<AnimatorController>("Jumper");
    controller->AddTrigger("jump");
    controller->AddState("Idle", HoldHand("Idle", 0));
    controller->AddState("Jump", HoldHand("Jump", 1)).wrapMode = WrapMode::Once;
    // No fade time, so the switch happens within one step and the new state's pose is applied in
    // it.
    controller->AddTransition("Idle", "Jump").When("jump");
    controller->AddTransition("Jump", "Idle").ExitAt(1.0f);
    Build(controller);
    world.RunFrames(3);
    EXPECT_TRUE(animator->IsInState("Idle"));

    animator->SetTrigger("jump");
    world.Tick(0.1);
    EXPECT_TRUE(animator->IsInState("Jump"));
    EXPECT_FLOAT_EQ(HandX(), 1.0f);
    // Triggers can be read with GetBool. Left set, this one would send Idle back to Jump after the
    // return below.
    EXPECT_FALSE(animator->GetBool("jump"));
    world.RunFrames(12, 0.1);  // Jump lasts 1 s, then back to Idle for good
    EXPECT_TRUE(animator->IsInState("Idle"));
    world.RunFrames(12, 0.1);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, BoolHoldsItsStateUntilCleared) {
    auto controller = std::make_shared<AnimatorController>("Walker");
    controller->AddBool("walking");
    controller->AddState("Idle", HoldHand("Idle", 0));
    controller->AddState("Walk", HoldHand("Walk", 1));
    controller->AddTransition("Idle", "Walk").When("walking");
    // Taking a transition doesn't clear a bool, so leaving Walk needs its own opposite condition.
    controller->AddTransition("Walk", "Idle").When("walking", ConditionMode::IfNot);
    Build(controller);

    animator->SetBool("walking", true);
    world.RunFrames(5);
    EXPECT_TRUE(animator->IsInState("Walk"));
    EXPECT_TRUE(animator->GetBool("walking"));
    animator->SetBool("walking", false);
    world.Tick(1.0 / 60);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, NumberConditionsCompareWithTheirThreshold) {
    struct Case {
        ConditionMode mode;
        bool isInt;
        float value;
        float threshold;
        bool taken;
    };
    // Greater is strict: 0.5 against 0.5 is not taken. Int rows are stored as float and cast back
    // below.
    const std::vector<Case> cases = {
        {ConditionMode::Greater, false, 0.6f, 0.5f, true},
        {ConditionMode::Greater, false, 0.5f, 0.5f, false},
        {ConditionMode::Less, false, 0.1f, 0.5f, true},
        {ConditionMode::Less, true, 3, 2, false},
        {ConditionMode::Equals, true, 2, 2, true},
        {ConditionMode::Equals, true, 3, 2, false},
        {ConditionMode::NotEqual, true, 3, 2, true},
        {ConditionMode::Greater, true, 3, 2, true},
    };
    for (const Case& c : cases) {
        auto controller = std::make_shared<AnimatorController>("Numbers");
        if (c.isInt)
            controller->AddInt("n");
        else
            controller->AddFloat("n");
        // States without a clip are allowed; the conditions alone matter here.
        controller->AddState("A", nullptr);
        controller->AddState("B", nullptr);
        controller->AddTransition("A", "B").When("n", c.mode, c.threshold);
        GameObject* go = GameObject::Create("N");
        auto* a = go->AddComponent<Animator>();
        a->controller = controller;
        if (c.isInt)
            a->SetInteger("n", static_cast<int>(c.value));
        else
            a->SetFloat("n", c.value);
        // One step without a world frame, so the animators left from earlier cases are not
        // advanced.
        a->Evaluate(0.1f);
        EXPECT_EQ(a->IsInState("B"), c.taken)
            << static_cast<int>(c.mode) << " " << c.value << " vs " << c.threshold;
    }
}

TEST_F(AnimatorTest, PlayRestartsTheStateFromZero) {
    auto clip = Clip("Wave", 1.0f);
    clip->SetCurve("Arm/Hand", AnimatedProperty::PositionX, AnimationCurve::Linear(0, 0, 1, 1));
    clip->AddEvent(0.0f, "Mark", std::string("start"));
    BuildWith(clip);
    world.Tick(0.3);
    world.Tick(0.3);
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.6, 1e-5);

    EXPECT_TRUE(animator->Play("Play"));
    // Play resets the time at once, before a tick.
    EXPECT_EQ(animator->GetNormalizedTime(), 0.0);
    world.Tick(0.1);
    EXPECT_NEAR(HandX(), 0.1f, 1e-5f);
    // The mark at 0 fires again after the restart, giving the second start.
    EXPECT_EQ(Marks(), (Calls{"start", "start"}));

    LogCapture log(LogCapture::Quiet);
    EXPECT_FALSE(animator->Play("Missing"));
    EXPECT_TRUE(animator->IsInState("Play"));
    EXPECT_TRUE(log.Contains("no state 'Missing'"));
}

TEST_F(AnimatorTest, ReenablingRestartsTheDefaultState) {
    auto controller = std::make_shared<AnimatorController>("Walker");
    controller->AddBool("walking");
    controller->AddState("Idle", HoldHand("Idle", 0));
    controller->AddState("Walk", HoldHand("Walk", 1));
    Build(controller);
    animator->Play("Walk");
    animator->SetBool("walking", true);
    world.RunFrames(10);
    EXPECT_TRUE(animator->IsInState("Walk"));

    animator->SetEnabled(false);
    animator->SetEnabled(true);
    // Holds without a tick, so the reset is part of switching off and on, not of the next step.
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_EQ(animator->GetNormalizedTime(), 0.0);
    EXPECT_TRUE(animator->GetBool("walking"));  // parameters are kept

    animator->Play("Walk");
    actor->SetActive(false);
    actor->SetActive(true);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, SwitchedOffAnimatorMovesNothingAndFiresNoMarks) {
    auto clip = Clip("Wave", 1.0f);
    clip->SetCurve("Arm/Hand", AnimatedProperty::PositionX, AnimationCurve::Linear(0, 0, 1, 1));
    clip->AddEvent(0.5f, "Hit", 1);
    BuildWith(clip);
    world.Tick(0.25);
    animator->SetEnabled(false);
    world.RunFrames(4, 0.25);
    // Still the pose of the first 0.25 s; the mark at 0.5 was never reached.
    EXPECT_NEAR(HandX(), 0.25f, 1e-5f);
    EXPECT_TRUE(Marks().empty());
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesUnlessUnscaled) {
    auto clip = Clip("Wave", 1.0f);
    clip->SetCurve("Arm/Hand", AnimatedProperty::PositionX, AnimationCurve::Linear(0, 0, 1, 1));
    clip->AddEvent(0.5f, "Hit", 1);
    BuildWith(clip);
    world.Tick(0.25);
    Time::SetTimeScale(0);
    world.RunFrames(4, 0.25);
    EXPECT_NEAR(HandX(), 0.25f, 1e-5f);
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.25, 1e-5);
    EXPECT_TRUE(Marks().empty());

    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    // The frozen second is not made up: one 0.25 s step leads from 0.25 to 0.5, and a mark exactly
    // at the step's end fires.
    world.Tick(0.25);
    EXPECT_NEAR(HandX(), 0.5f, 1e-5f);
    EXPECT_EQ(Marks(), (Calls{"Hit1"}));
}

TEST_F(AnimatorTest, ExitTimeLeavesAfterOnePass) {
    auto controller = std::make_shared<AnimatorController>("Sequence");
    controller->AddState("Intro", HoldHand("Intro", 1));
    controller->AddState("Idle", HoldHand("Idle", 0));
    controller->AddTransition("Intro", "Idle").ExitAt(1.0f);
    Build(controller);
    world.RunFrames(3, 0.3);
    // 0.9 of the 1 s clip, short of the exit at 1.0.
    EXPECT_TRUE(animator->IsInState("Intro"));
    world.Tick(0.3);  // 1.2 s
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_FLOAT_EQ(HandX(), 0.0f);
}

TEST_F(AnimatorTest, CrossFadeBlendsTheTwoPoses) {
    auto controller = std::make_shared<AnimatorController>("Fader");
    controller->AddTrigger("go");
    controller->AddState("A", HoldHand("A", 0));
    controller->AddState("B", HoldHand("B", 2));
    controller->AddTransition("A", "B").When("go").Over(0.5f);
    Build(controller);
    world.Tick(0.25);
    animator->SetTrigger("go");
    world.Tick(0.25);  // the fade starts
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_EQ(animator->GetNextStateName(), "B");
    world.Tick(0.25);
    // The step that starts the fade adds nothing to it. This one is 0.25 of 0.5 s, so the weights
    // are half and half: 0.5 * 0 + 0.5 * 2 = 1.
    EXPECT_NEAR(HandX(), 1.0f, 1e-5f);
    // The old state stays current until the fade is complete.
    EXPECT_TRUE(animator->IsInState("A"));
    world.Tick(0.25);
    EXPECT_TRUE(animator->IsInState("B"));
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_NEAR(HandX(), 2.0f, 1e-5f);
}

TEST_F(AnimatorTest, IKPassRunsAfterTheAnimationStepForEachIKLayer) {
    auto controller = std::make_shared<AnimatorController>("Layers");
    auto wave = Clip("Wave", 1.0f);
    wave->SetCurve("Arm/Hand", AnimatedProperty::PositionX, AnimationCurve::Linear(0, 0, 1, 1));
    controller->AddState("Wave", wave);
    controller->AddState("Upper", nullptr, 1);
    controller->AddState("Face", nullptr, 2);
    // Layer 2 has a state but must get no OnAnimatorIK call.
    controller->Layer(2).ikPass = false;
    Build(controller);
    listener->watched = hand->transform();
    world.Tick(0.25);
    // The hook sees the pose of this same frame, 0.25 after 0.25 s, and LateUpdate comes after it.
    EXPECT_EQ(calls, (Calls{"Update", "IK0 x=0.250000", "IK1 x=0.250000", "LateUpdate"}));

    calls.clear();
    listener->SetEnabled(false);
    world.Tick(0.25);
    // A disabled listener gets no hooks, IK included, though the animator is still on.
    EXPECT_TRUE(calls.empty());
}

TEST_F(AnimatorTest, IKGoalsHoldForOnePass) {
    // The IK pass runs even without a controller.
    Build(nullptr);
    listener->setGoals = true;
    world.Tick(0.1);
    const IKGoal& right = animator->ikGoal(AvatarIKGoal::RightHand);
    EXPECT_EQ(right.position, glm::vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(right.positionWeight, 1.0f);  // 100 counts as full weight
    EXPECT_FLOAT_EQ(animator->GetIKRotationWeight(AvatarIKGoal::RightHand), 1.0f);
    EXPECT_NEAR(Transform::ToEuler(animator->GetIKRotation(AvatarIKGoal::RightHand)).y, 90.0f,
                1e-3f);
    EXPECT_EQ(animator->lookAt().position, glm::vec3(0, 1, 4));
    EXPECT_FLOAT_EQ(animator->lookAt().weight, 0.5f);
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.0f);

    listener->setGoals = false;
    world.Tick(0.1);
    // Weights lapse when a pass doesn't set them again, while the position is kept; a hook that
    // wants the goal held must set its weight in each pass.
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 0.0f);
    EXPECT_FLOAT_EQ(animator->lookAt().weight, 0.0f);
    EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::RightHand), glm::vec3(1, 2, 3));
}

TEST_F(AnimatorTest, TheLookAtGoalIsClampedAndReadBack) {
    Build(nullptr);
    struct Case {
        float set, read;
    };
    // Weights are clamped to 0..1: -1 reads back as 0 and 3 as 1.
    for (const Case& c : std::vector<Case>{{-1.0f, 0.0f}, {0.25f, 0.25f}, {3.0f, 1.0f}}) {
        animator->SetLookAtWeight(c.set);
        EXPECT_FLOAT_EQ(animator->GetLookAtWeight(), c.read);
    }
    animator->SetLookAtPosition({1, 2, 3});
    EXPECT_EQ(animator->GetLookAtPosition(), glm::vec3(1, 2, 3));
    world.Tick(0.1);  // a pass without a hook that looks lets go of the head
    EXPECT_FLOAT_EQ(animator->GetLookAtWeight(), 0.0f);
    EXPECT_EQ(animator->GetLookAtPosition(), glm::vec3(1, 2, 3));
}

TEST_F(AnimatorTest, EvaluateStepsAndRunsTheIKPassAtOnce) {
    auto clip = Clip("Wave", 1.0f);
    clip->SetCurve("Arm/Hand", AnimatedProperty::PositionX, AnimationCurve::Linear(0, 0, 1, 1));
    BuildWith(clip);
    listener->watched = hand->transform();
    animator->Evaluate(0.5f);
    // No Update or LateUpdate: Evaluate does the step and the IK pass inside the call.
    EXPECT_EQ(calls, (Calls{"IK0 x=0.500000"}));
    // A zero step must leave the clip time where it is.
    animator->Evaluate(0.0f);
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.5, 1e-6);
}

}  // namespace
