/*
 * Checks how a crowd is placed and how its characters move: seats and beds filled at random,
 * walkers that share a list of waypoints, and a follower that walks or stands depending on its
 * target. Place builds a lobby with a manager and rows of spots, while Walker adds a single
 * character by hand. The random choices are seeded before Place is built, since building it
 * already draws from them. The waypoint list is static and shared between worlds, so the walking
 * tests clear and fill it themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/characters/CutSceneAnimController.h"
#include "game/characters/NPC_Manager.h"
#include "game/characters/NavMeshFollow_Target.h"
#include "game/characters/Sitting_NPC.h"
#include "game/characters/Walking_NPC.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Stands in for a character prefab. The states carry no animation, which is enough here because
// the tests read only the name of the current state.
void Character(engine::GameObject& root) {
    auto controller = std::make_shared<engine::AnimatorController>(root.name);
    for (const char* s : {"Idle", "Walking", "Laying", "Sitting", "IdleTP"})
        controller->AddState(s, nullptr);
    root.AddComponent<engine::Animator>()->controller = controller;
}

struct Place {
    engine::World world;
    NPC_Manager* crowd = nullptr;
    engine::Transform* seated = nullptr;
    engine::Transform* walking = nullptr;
    engine::Transform* lying = nullptr;

    Place(int seats, int destinations, int beds) {
        // The manager knows its characters by name alone, so the names registered here must match
        // those put in All_NPCs, and must be registered before the world is constructed.
        engine::Resources::Register("Guest_A", Character);
        engine::Resources::Register("Guest_B", Character);
        world.BeginConstruction();
        engine::GameObject* lobby = engine::GameObject::Create("Lobby");
        crowd = lobby->AddComponent<NPC_Manager>();
        crowd->All_NPCs = {"Guest_A", "Guest_B"};
        seated = engine::GameObject::Create("Sitting", lobby->transform())->transform();
        walking = engine::GameObject::Create("Walking", lobby->transform())->transform();
        lying = engine::GameObject::Create("Laying", lobby->transform())->transform();
        crowd->Sitting_Parent = seated;
        crowd->Walking_Parent = walking;
        crowd->Laying_Parent = lying;
        // Spots lie 4 m apart along x, with a separate z for each kind, so a position identifies
        // one spot: x 8 and z 0 is the third seat.
        auto spots = [&](const char* name, int n, float z, std::vector<engine::Transform*>& out) {
            for (int i = 0; i < n; ++i) {
                engine::GameObject* spot =
                    engine::GameObject::Create(name + std::to_string(i), lobby->transform());
                spot->transform()->SetPosition({4.0f * static_cast<float>(i), 0, z});
                out.push_back(spot->transform());
            }
        };
        spots("Seat", seats, 0, crowd->Sitting_Pos);
        spots("Spot", destinations, 5, crowd->Walking_Des);
        spots("Bed", beds, -5, crowd->Laying_Pos);
        world.EndConstruction();
        // By the end of this frame the manager has placed its characters, and the tests can count
        // them.
        world.RunFrames(1, kFrame);
    }
    // Positions of the characters under `parent`.
    static std::vector<std::tuple<float, float, float>> At(const engine::Transform* parent) {
        // Plain tuples can be sorted and compared exactly, which a set of positions and the
        // comparison of two crowds both need.
        std::vector<std::tuple<float, float, float>> at;
        for (int i = 0; i < parent->childCount(); ++i) {
            const glm::vec3 p = parent->GetChild(i)->position();
            at.emplace_back(p.x, p.y, p.z);
        }
        return at;
    }
};

TEST(NPC_Manager, EachSpotGetsAtMostOneCharacterAndTheSameSeedTheSameCrowd) {
    int seated = 0, lying = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        std::vector<std::tuple<float, float, float>> seats;
        {
            engine::Random::Seed(seed);
            // With no destinations there are no walking spots, so the draws concern seats and beds
            // only. The inner block destroys this world before the second one is built.
            Place p(4, 0, 4);
            seats = Place::At(p.seated);
            // A spot that is used leaves the manager's list, so the characters seated and the
            // spots left over must add up to the four it began with.
            EXPECT_EQ(seats.size() + p.crowd->Sitting_Pos.size(), 4u);  // used spots leave
            // A set drops equal positions, so a smaller set would mean that two characters share a
            // seat.
            EXPECT_EQ(std::set(seats.begin(), seats.end()).size(), seats.size());
            EXPECT_EQ(Place::At(p.lying).size() + p.crowd->Laying_Pos.size(), 4u);
            for (int i = 0; i < p.seated->childCount(); ++i) {
                engine::GameObject* npc = p.seated->GetChild(i)->gameObject;
                EXPECT_NE(npc->GetComponent<Sitting_NPC>(), nullptr);
                EXPECT_EQ(npc->GetComponent<engine::Animator>()->GetCurrentStateName(), "Sitting");
            }
            seated += p.seated->childCount();
            lying += p.lying->childCount();
        }
        // Seeding again rewinds the random sequence; without it the second crowd would draw the
        // numbers that follow the first crowd's.
        engine::Random::Seed(seed);
        Place again(4, 0, 4);
        EXPECT_EQ(Place::At(again.seated), seats);
    }
    // About one seat in four, three beds in four, over 80 spots each.
    EXPECT_GT(seated, 8);
    EXPECT_LT(seated, 35);
    EXPECT_GT(lying, 45);
}

// A walker placed by hand at spot 0, as the crowd would make one.
Walking_NPC* Walker(Place& p) {
    // The walker starts at the first destination if the manager has one, otherwise at the origin,
    // which is where both walking tests put their first waypoint.
    engine::GameObject* w = engine::Instantiate(
        "Guest_A",
        p.crowd->Walking_Des.empty() ? glm::vec3(0) : p.crowd->Walking_Des[0]->position(),
        glm::quat(1, 0, 0, 0), p.walking);
    // The speed is set before the walking component is added, and the timing check further down
    // counts on these 2 m/s.
    w->AddComponent<engine::NavMeshAgent>()->speed = 2.0f;
    return w->AddComponent<Walking_NPC>();
}

TEST(Walking_NPC, WithOneDestinationAWalkerStandsIdle) {
    engine::Random::Seed(3);
    Place p(0, 0, 0);
    // The list outlives each world, so entries from an earlier test could point at transforms that
    // no longer exist.
    NPC_Base_Class::_NPC_Walking_Waypoints.clear();
    engine::GameObject* spot = engine::GameObject::Create("OnlySpot");
    NPC_Base_Class::_NPC_Walking_Waypoints.emplace_back(spot->transform(), true);
    Walking_NPC* w = Walker(p);
    // Twelve seconds is longer than two of the five-second pauses, so a walker that merely waited
    // before setting off would be caught moving.
    p.world.RunFrames(60 * 12, kFrame);
    EXPECT_EQ(w->_NPC_AI.Current_Traget, nullptr);
    EXPECT_EQ(glm::length(w->transform->position()), 0.0f);
    EXPECT_EQ(w->GetComponent<engine::Animator>()->GetCurrentStateName(), "Idle");
}

TEST(Walking_NPC, WithTwoDestinationsItAlternatesWithFiveSecondPauses) {
    engine::Random::Seed(5);
    Place p(0, 0, 0);
    NPC_Base_Class::_NPC_Walking_Waypoints.clear();
    std::vector<engine::Transform*> points;
    for (float x : {0.0f, 6.0f}) {
        engine::GameObject* spot = engine::GameObject::Create("Spot");
        spot->transform()->SetPosition({x, 0, 0});
        NPC_Base_Class::_NPC_Walking_Waypoints.emplace_back(spot->transform(), true);
        points.push_back(spot->transform());
    }
    Walking_NPC* w = Walker(p);
    p.world.RunFrames(1, kFrame);
    ASSERT_EQ(w->_NPC_AI.Current_Traget, points[1]);  // never point 0 first
    // The waypoint being walked to is marked as taken in the shared list, where other walkers can
    // see it.
    EXPECT_FALSE(NPC_Base_Class::_NPC_Walking_Waypoints[1].Is_Avalible);
    // Record where it heads and when it arrives.
    std::vector<engine::Transform*> targets{w->_NPC_AI.Current_Traget};
    std::vector<double> arrivals;
    bool walking = true;
    // One leg takes 3 s and one pause 5 s, so 30 s holds three full rounds of 8 s, enough for the
    // three targets and two arrivals required below.
    for (int f = 0; f < 60 * 30; ++f) {
        p.world.RunFrames(1, kFrame);
        const bool nowWalking =
            w->GetComponent<engine::Animator>()->GetCurrentStateName() == "Walking";
        // Leaving the Walking state counts as an arrival, so only the change is recorded and not
        // every frame spent standing.
        if (walking && !nowWalking)
            arrivals.push_back(engine::Time::time());
        walking = nowWalking;
        if (w->_NPC_AI.Current_Traget != targets.back())
            targets.push_back(w->_NPC_AI.Current_Traget);
    }
    ASSERT_GE(targets.size(), 3u);
    EXPECT_EQ(targets[1], points[0]);
    EXPECT_EQ(targets[2], points[1]);
    ASSERT_GE(arrivals.size(), 2u);
    // 6 m at 2 m/s plus the 5 s wait between arrivals.
    EXPECT_NEAR(arrivals[1] - arrivals[0], 5.0 + 3.0, 0.5);
    // The points are 6 m apart, so a walker that keeps between them is never further than that
    // from its target; 0.1 m is slack.
    EXPECT_LT(glm::length(w->transform->position() - targets.back()->position()), 6.1f);
}

TEST(NavMeshFollow_Target, StandsWithoutTurningWhenStoppedAndNoLookTarget) {
    engine::World world;
    world.BeginConstruction();
    engine::GameObject* target = engine::GameObject::Create("Mother");
    engine::GameObject* girl = engine::GameObject::Create("DayCareGirl");
    Character(*girl);
    girl->AddComponent<engine::NavMeshAgent>();
    auto* cut = girl->AddComponent<CutSceneAnimController>();
    auto* follow = girl->AddComponent<NavMeshFollow_Target>();
    follow->Target = target->transform();
    follow->_CutSceneAnimController = cut;
    // The turn of 30 degrees differs from the default, so any turning by the follower would show
    // in the check below.
    girl->transform()->SetEulerAngles({0, 30, 0});
    world.EndConstruction();
    // Target and follower both stand at the origin, so there is no distance to walk and no
    // direction to face.
    world.RunFrames(30, kFrame);
    EXPECT_EQ(girl->GetComponent<engine::Animator>()->GetCurrentStateName(), "IdleTP");
    EXPECT_NEAR(girl->transform()->eulerAngles().y, 30.0f, 1e-3);

    // Eight metres away the follower has to set off. Thirty frames are half a second, so passing
    // 0.5 m takes an average of more than 1 m/s.
    target->transform()->SetPosition({0, 0, 8});
    world.RunFrames(30, kFrame);
    EXPECT_EQ(girl->GetComponent<engine::Animator>()->GetCurrentStateName(), "Walking");
    EXPECT_GT(girl->transform()->position().z, 0.5f);
}

}  // namespace
}  // namespace game
