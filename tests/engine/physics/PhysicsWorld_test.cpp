#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

std::vector<std::string> calls;
using Calls = std::vector<std::string>;

// Records trigger callbacks as "<id>.Enter(<other object>)"; `react` runs after recording.
class Recorder : public Behaviour {
public:
    std::string id = "r";
    std::function<void(const char* event, Collider& other)> react;

    void OnTriggerEnter(Collider& other) override { Record("Enter", other); }
    void OnTriggerStay(Collider& other) override { Record("Stay", other); }
    void OnTriggerExit(Collider& other) override { Record("Exit", other); }

private:
    void Record(const char* event, Collider& other) {
        calls.push_back(id + "." + event + "(" + other.gameObject->name + ")");
        if (react)
            react(event, other);
    }
};

// One fixed step per frame.
constexpr double kStep = 0.02;

class PhysicsTriggers : public ::testing::Test {
protected:
    World world;

    void SetUp() override { calls.clear(); }

    GameObject* Make(const std::string& name, const glm::vec3& at, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetPosition(at);
        return go;
    }
    Recorder* Listen(GameObject* go, const std::string& id) {
        auto* r = go->AddComponent<Recorder>();
        r->id = id;
        return r;
    }
    // A 2 x 2 x 2 trigger volume with a recorder.
    BoxCollider* Zone(const std::string& name, const glm::vec3& at) {
        GameObject* go = Make(name, at);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize({2, 2, 2});
        box->isTrigger = true;
        Listen(go, name);
        return box;
    }
    // A body tagged "Player": kinematic rigidbody, capsule, recorder.
    CapsuleCollider* Player(const glm::vec3& at) {
        GameObject* go = Make("Player", at);
        go->tag = "Player";
        go->AddComponent<Rigidbody>()->isKinematic = true;
        auto* capsule = go->AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.3f);
        capsule->SetHeight(1.8f);
        Listen(go, "player");
        return capsule;
    }
    Calls Step() {
        calls.clear();
        world.Tick(kStep);
        return calls;
    }
};

TEST_F(PhysicsTriggers, EnterOnceStayEveryStepExitOnLeaving) {
    Zone("zone", {0, 0, 0});
    CapsuleCollider* player = Player({10, 0, 0});
    EXPECT_EQ(Step(), Calls{});
    player->transform->SetPosition({1.1f, 0, 0});  // the capsule's side just inside
    EXPECT_EQ(Step(), (Calls{"zone.Enter(Player)", "player.Enter(zone)"}));
    EXPECT_EQ(Step(), (Calls{"zone.Stay(Player)", "player.Stay(zone)"}));
    EXPECT_EQ(Step(), (Calls{"zone.Stay(Player)", "player.Stay(zone)"}));
    player->transform->SetPosition({1.4f, 0, 0});  // just outside
    EXPECT_EQ(Step(), (Calls{"zone.Exit(Player)", "player.Exit(zone)"}));
    EXPECT_EQ(Step(), Calls{});
    EXPECT_EQ(world.Service<PhysicsWorld>().contactCount(), 0u);
}

TEST_F(PhysicsTriggers, EventsFollowTheFixedStepsNotTheFrames) {
    Zone("zone", {0, 0, 0});
    Player({0, 0, 0});
    calls.clear();
    world.Tick(0.01);  // no fixed step yet
    EXPECT_EQ(calls, Calls{});
    world.Tick(0.035);  // two steps
    EXPECT_EQ(calls, (Calls{"zone.Enter(Player)", "player.Enter(zone)", "zone.Stay(Player)",
                            "player.Stay(zone)"}));
    Time::SetTimeScale(0.0f);
    EXPECT_EQ(Step(), Calls{});
}

TEST_F(PhysicsTriggers, EveryLiveBehaviourOnBothObjectsHearsWithTheOtherCollider) {
    BoxCollider* zone = Zone("zone", {0, 0, 0});
    CapsuleCollider* player = Player({0, 0, 0});
    Listen(player->gameObject, "second");
    Listen(player->gameObject, "disabled")->SetEnabled(false);
    std::vector<std::string> seen;
    zone->GetComponent<Recorder>()->react = [&](const char*, Collider& other) {
        seen.push_back(other.tag());
        EXPECT_EQ(&other, player);
    };
    player->GetComponent<Recorder>()->react = [&](const char*, Collider& other) {
        seen.push_back(other.tag());
        EXPECT_EQ(&other, zone);
    };
    EXPECT_EQ(Step(), (Calls{"zone.Enter(Player)", "player.Enter(zone)", "second.Enter(zone)"}));
    EXPECT_EQ(seen, (std::vector<std::string>{"Player", "Untagged"}));
}

TEST_F(PhysicsTriggers, NeedARigidbodyOnOneSide) {
    struct Case {
        const char* what;
        bool bodyOnTrigger;
        bool bodyOnOther;
        bool bodyOnOthersParent;
        Calls expected;
    };
    const Case cases[] = {
        {"no rigidbody", false, false, false, {}},
        {"on the trigger", true, false, false, {"zone.Enter(part)", "part.Enter(zone)"}},
        {"on the other", false, true, false, {"zone.Enter(part)", "part.Enter(zone)"}},
        // The rigidbody's object hears what its parts touch.
        {"on the other's parent",
         false,
         false,
         true,
         {"zone.Enter(part)", "part.Enter(zone)", "car.Enter(zone)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* root = Make("root", {0, 0, 0});
        BoxCollider* zone = Zone("zone", {0, 0, 0});
        zone->transform->SetParent(root->transform());
        GameObject* car = Make("car", {0, 0, 0}, root->transform());
        Listen(car, "car");
        GameObject* part = Make("part", {0, 0, 0}, car->transform());
        part->AddComponent<BoxCollider>();
        Listen(part, "part");
        if (c.bodyOnTrigger)
            zone->gameObject->AddComponent<Rigidbody>();
        if (c.bodyOnOther)
            part->AddComponent<Rigidbody>();
        if (c.bodyOnOthersParent)
            car->AddComponent<Rigidbody>();
        EXPECT_EQ(Step(), c.expected);
        root->SetActive(false);
        Step();
    }
}

TEST_F(PhysicsTriggers, PairsNeedATriggerAndNotTheSameRigidbody) {
    // Two solid bodies overlapping, and a trigger on the same body as one of them.
    GameObject* a = Make("a", {0, 0, 0});
    a->AddComponent<Rigidbody>();
    a->AddComponent<BoxCollider>();
    GameObject* sensor = Make("sensor", {0, 0, 0}, a->transform());
    sensor->AddComponent<SphereCollider>()->isTrigger = true;
    Listen(a, "a");
    GameObject* b = Make("b", {0.5f, 0, 0});
    b->AddComponent<Rigidbody>();
    b->AddComponent<BoxCollider>();
    Listen(b, "b");
    EXPECT_EQ(Step(), (Calls{"a.Enter(b)", "b.Enter(sensor)"}));
}

TEST_F(PhysicsTriggers, TwoTriggersMakeOnePair) {
    Zone("first", {0, 0, 0})->gameObject->AddComponent<Rigidbody>();
    Zone("second", {1, 0, 0});
    EXPECT_EQ(Step(), (Calls{"first.Enter(second)", "second.Enter(first)"}));
    EXPECT_EQ(Step(), (Calls{"first.Stay(second)", "second.Stay(first)"}));
}

TEST_F(PhysicsTriggers, ShapesOverlapOnlyWhereTheyReallyTouch) {
    // The sphere's box corner reaches into the zone's corner, the sphere itself does not.
    Zone("zone", {0, 0, 0});
    GameObject* ball = Make("ball", {1.6f, 1.6f, 0});
    ball->AddComponent<Rigidbody>();
    ball->AddComponent<SphereCollider>()->SetRadius(0.8f);
    EXPECT_EQ(Step(), Calls{});
    ball->transform()->SetPosition({1.5f, 0, 0});
    EXPECT_EQ(Step(), Calls{"zone.Enter(ball)"});
    // Deep inside counts as overlapping too.
    ball->transform()->SetPosition({0, 0, 0});
    ball->GetComponent<SphereCollider>()->SetRadius(0.1f);
    EXPECT_EQ(Step(), Calls{"zone.Stay(ball)"});
}

TEST_F(PhysicsTriggers, LeavingWhileInsideOwesAnExitThenAFreshEnter) {
    struct Case {
        const char* what;
        void (*off)(Collider& zone, Collider& player);
        void (*on)(Collider& zone, Collider& player);
        Calls exit;
    };
    const Case cases[] = {
        {"trigger disabled",
         [](Collider& z, Collider&) { z.SetEnabled(false); },
         [](Collider& z, Collider&) { z.SetEnabled(true); },
         {"zone.Exit(Player)", "player.Exit(zone)"}},
        {"trigger object off",
         [](Collider& z, Collider&) { z.gameObject->SetActive(false); },
         [](Collider& z, Collider&) { z.gameObject->SetActive(true); },
         {"player.Exit(zone)"}},
        {"player object off",
         [](Collider&, Collider& p) { p.gameObject->SetActive(false); },
         [](Collider&, Collider& p) { p.gameObject->SetActive(true); },
         {"zone.Exit(Player)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoxCollider* zone = Zone("zone", {0, 0, 0});
        CapsuleCollider* player = Player({0, 0, 0});
        Step();
        c.off(*zone, *player);
        EXPECT_EQ(Step(), c.exit);
        EXPECT_EQ(Step(), Calls{});
        c.on(*zone, *player);
        EXPECT_EQ(Step(), (Calls{"zone.Enter(Player)", "player.Enter(zone)"}));
        // Off and on again between two steps: the exit, then a new enter.
        c.off(*zone, *player);
        c.on(*zone, *player);
        EXPECT_EQ(Step(), (Calls{"zone.Exit(Player)", "player.Exit(zone)", "zone.Enter(Player)",
                                 "player.Enter(zone)"}));
        zone->gameObject->SetActive(false);
        player->gameObject->SetActive(false);
        Step();
    }
}

TEST_F(PhysicsTriggers, DestroyedColliderTakesItsPairsAwaySilently) {
    BoxCollider* zone = Zone("zone", {0, 0, 0});
    CapsuleCollider* player = Player({0, 0, 0});
    Step();
    Destroy(zone->gameObject);
    world.Tick(0.001);  // freed at the end of this frame, before the next step
    EXPECT_EQ(Step(), Calls{});
    Destroy(player);  // only the collider goes
    EXPECT_EQ(Step(), Calls{});
    EXPECT_EQ(world.Service<PhysicsWorld>().colliderCount(), 0u);
}

TEST_F(PhysicsTriggers, CallbacksMaySwitchOffAndDestroyWhatTheyTouch) {
    // A checkpoint that switches itself off when the player arrives, a waypoint that destroys
    // the player's bumper, and a zone whose events are still due after both in the same step.
    BoxCollider* checkpoint = Zone("checkpoint", {0, 0, 0});
    checkpoint->GetComponent<Recorder>()->react = [checkpoint](const char*, Collider& other) {
        if (other.CompareTag("Player"))
            checkpoint->gameObject->SetActive(false);
    };
    BoxCollider* waypoint = Zone("waypoint", {0, 0, 0});
    waypoint->GetComponent<Recorder>()->react = [](const char* event, Collider& other) {
        if (std::string(event) == "Enter" && other.gameObject->name == "bumper")
            Destroy(other.gameObject);
    };
    CapsuleCollider* player = Player({0, 0, 0});
    Make("bumper", {0, 0, 0}, player->transform)->AddComponent<SphereCollider>();
    Zone("late", {0, 0, 0});

    // Pairs go in the order their colliders joined, the trigger's side first. The bumper's
    // events reach the player, which carries its rigidbody. The checkpoint's pair with the bumper
    // was still to come when the checkpoint left, so it never starts.
    EXPECT_EQ(Step(),
              (Calls{"checkpoint.Enter(Player)", "player.Enter(checkpoint)",
                     "waypoint.Enter(Player)", "player.Enter(waypoint)", "waypoint.Enter(bumper)",
                     "player.Enter(waypoint)", "late.Enter(Player)", "player.Enter(late)",
                     "late.Enter(bumper)", "player.Enter(late)"}));
    // The switched-off checkpoint owes the player its exit; the destroyed bumper owes nothing.
    EXPECT_EQ(Step(), (Calls{"player.Exit(checkpoint)", "waypoint.Stay(Player)",
                             "player.Stay(waypoint)", "late.Stay(Player)", "player.Stay(late)"}));
    // Armed again with the player still inside: a fresh enter (and off it goes again).
    checkpoint->gameObject->SetActive(true);
    EXPECT_EQ(Step(),
              (Calls{"waypoint.Stay(Player)", "player.Stay(waypoint)", "late.Stay(Player)",
                     "player.Stay(late)", "checkpoint.Enter(Player)", "player.Enter(checkpoint)"}));
    EXPECT_FALSE(checkpoint->gameObject->activeSelf());
}

}  // namespace
