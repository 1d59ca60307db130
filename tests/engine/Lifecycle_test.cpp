/*
 * Checks the order in which the engine calls behaviour hooks across creation, activation, frames
 * and destruction. Recorder components append their id and hook name to one shared list, and most
 * tests compare that list with an exact sequence after driving the world by hand with Tick. The
 * usual pattern is to build objects, run a frame to get the first-time hooks out of the way, clear
 * the list, then make the one change under test. Other tests look at update list size, type
 * lookups and scaled time instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/World.h"

using namespace engine;

namespace {

// Lives outside the fixture so that hooks can reach it without a pointer to the test. It therefore
// outlasts each test and has to be cleared in SetUp.
std::vector<std::string> calls;

// Records every hook it receives as "<name>.<Hook>".
class Recorder : public Behaviour {
public:
    std::string id = "r";
    void Awake() override { calls.push_back(id + ".Awake"); }
    void OnEnable() override { calls.push_back(id + ".OnEnable"); }
    void Start() override { calls.push_back(id + ".Start"); }
    void FixedUpdate() override { calls.push_back(id + ".FixedUpdate"); }
    void Update() override { calls.push_back(id + ".Update"); }
    void LateUpdate() override { calls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
};

// Overrides no hook, so it serves where a component must exist without being listed for updates.
class Quiet : public Behaviour {};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    World world;

    // The id is set only after AddComponent returns, so a hook that ran inside that call would be
    // recorded as "r". Tests that check Awake by name therefore hold it back, with
    // BeginConstruction or an inactive object.
    Recorder* Make(const std::string& id, GameObject* go) {
        auto* r = go->AddComponent<Recorder>();
        r->id = id;
        return r;
    }
};

using Calls = std::vector<std::string>;
constexpr double kShort = 0.001;  // frames that never reach a fixed step

TEST_F(LifecycleTest, FirstFrameRunsHooksInOrder) {
    world.BeginConstruction();
    Make("a", GameObject::Create("A"));
    world.EndConstruction();
    EXPECT_EQ(calls, (Calls{"a.Awake", "a.OnEnable"}));
    calls.clear();
    // 0.02 s is exactly one fixed step, so FixedUpdate appears once, and Start must come before
    // it.
    world.Tick(0.02);
    EXPECT_EQ(calls, (Calls{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, AwakeWaitsForTheObjectToBeActive) {
    GameObject* go = GameObject::Create("A");
    // Must precede Make: the component has to be added to an object that is already inactive.
    go->SetActive(false);
    Make("a", go);
    world.RunFrames(2, kShort);
    EXPECT_TRUE(calls.empty());
    go->SetActive(true);
    EXPECT_EQ(calls, (Calls{"a.Awake", "a.OnEnable"}));
    // A second round trip must add only the OnDisable and OnEnable pair, with no second Awake.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(calls, (Calls{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentIsAwokenButNotStarted) {
    world.BeginConstruction();
    Recorder* r = Make("a", GameObject::Create("A"));
    // Done before EndConstruction, so the component is already disabled when its held-back Awake
    // runs, and OnEnable is left out.
    r->SetEnabled(false);
    world.EndConstruction();
    world.Tick(kShort);
    EXPECT_EQ(calls, (Calls{"a.Awake"}));
    calls.clear();
    r->SetEnabled(true);
    world.Tick(kShort);
    EXPECT_EQ(calls, (Calls{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, StartRunsOnceAcrossReenabling) {
    Recorder* r = Make("a", GameObject::Create("A"));
    world.Tick(kShort);
    r->SetEnabled(false);
    r->SetEnabled(true);
    // Drops the hooks from the first frame and the toggling, so a repeated Start would stand out
    // in the next frame.
    calls.clear();
    world.Tick(kShort);
    EXPECT_EQ(calls, (Calls{"a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildrenTopDown) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->transform());
    Make("p", parent);
    Make("c", child);
    calls.clear();
    parent->SetActive(false);
    // The child's own flag stays true; only its effective state follows the parent. That is why
    // reactivating the parent is enough to bring the child back.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    parent->SetActive(true);
    EXPECT_EQ(calls, (Calls{"p.OnDisable", "c.OnDisable", "p.OnEnable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyHappensAtTheEndOfTheFrame) {
    class Killer : public Behaviour {
    public:
        GameObject* victim = nullptr;
        void Update() override {
            if (victim)
                Destroy(victim);
            // Cleared so that Destroy is requested once, not again on later frames.
            victim = nullptr;
        }
    };
    GameObject* a = GameObject::Create("A");
    Make("a", a);
    GameObject* child = GameObject::Create("AC", a->transform());
    Make("ac", child);
    Ref<GameObject> ref(a);
    auto* k = GameObject::Create("K")->AddComponent<Killer>();
    // Gets Start over with before the list is cleared, leaving only the hooks of the frame under
    // test.
    world.Tick(kShort);
    k->victim = a;
    calls.clear();
    world.Tick(kShort);
    // Still updated in the frame it is destroyed in; freed after LateUpdate.
    EXPECT_EQ(calls, (Calls{"a.Update", "ac.Update", "a.LateUpdate", "ac.LateUpdate", "a.OnDisable",
                            "ac.OnDisable", "a.OnDestroy", "ac.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(GameObject::Find("AC"), nullptr);
}

TEST_F(LifecycleTest, DestroyedComponentLeavesItsObject) {
    GameObject* a = GameObject::Create("A");
    Recorder* r = Make("a", a);
    a->AddComponent<Quiet>();
    world.Tick(kShort);
    Destroy(r);
    EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);  // gone at once for lookups
    world.Tick(kShort);
    EXPECT_EQ(a->components().size(), 2u);  // Transform and Quiet
    EXPECT_EQ(calls.back(), "a.OnDestroy");
}

TEST_F(LifecycleTest, InactiveObjectsAreNeverVisited) {
    for (int i = 0; i < 10; ++i) {
        GameObject* go = GameObject::Create("G");
        Make("g", go);
        // Switches off the odd indexes 1, 3, 5, 7 and 9, which leaves five of the ten listed.
        if (i % 2)
            go->SetActive(false);
    }
    world.Tick(kShort);
    EXPECT_EQ(world.UpdateListSize(), 5u);
    // Classes without an Update are not listed at all.
    GameObject::Create("Q")->AddComponent<Quiet>();
    world.Tick(kShort);
    EXPECT_EQ(world.UpdateListSize(), 5u);
}

TEST_F(LifecycleTest, FindObjectOfTypeSkipsInactiveObjects) {
    GameObject* off = GameObject::Create("Off");
    off->AddComponent<Quiet>();
    off->SetActive(false);
    EXPECT_EQ(FindObjectOfType<Quiet>(), nullptr);
    auto* on = GameObject::Create("On")->AddComponent<Quiet>();
    EXPECT_EQ(FindObjectOfType<Quiet>(), on);
    // The search skips an inactive object even when it is the one being asked; passing true
    // includes it.
    EXPECT_EQ(off->GetComponentInChildren<Quiet>(), nullptr);
    EXPECT_NE(off->GetComponentInChildren<Quiet>(true), nullptr);
}

TEST_F(LifecycleTest, TimeScaleZeroFreezesFixedSteps) {
    Make("a", GameObject::Create("A"));
    // Uses up one whole fixed step, so nothing is carried into the later frames.
    world.Tick(0.02);
    calls.clear();
    Time::SetTimeScale(0);
    world.Tick(0.1);
    EXPECT_EQ(calls, (Calls{"a.Update", "a.LateUpdate"}));
    EXPECT_EQ(world.time().deltaTime, 0.0f);
    EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime, 0.1f);
    Time::SetTimeScale(1);
    calls.clear();
    // 0.05 s holds two steps of 0.02 s. Time banked during the frozen 0.1 s frame would push the
    // count above two.
    world.Tick(0.05);  // two fixed steps, 0.01 s carried over
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.FixedUpdate"), 2);
}

}  // namespace
