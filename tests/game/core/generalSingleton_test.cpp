/*
 * Checks that one generalSingleton stays registered across scene loads, that a later copy removes
 * itself, and that the place frees up once the registered one is destroyed. The two scene builders
 * make one helper each, so loading Menu and then Gameplay_2 sets up the duplicate. Queued loads
 * and destruction are checked after a Tick, and the second builder reports through file-level
 * variables that the fixture resets. The remaining tests cover copying a pose between transforms
 * under different parents.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/Log.h"
#include "engine/World.h"
#include "game/core/generalSingleton.h"

using namespace engine;
using game::generalSingleton;

namespace {

// The gameplay scene's copy, as its builder made it.
Ref<GameObject> gameplayCopy;
// Tells a copy that was built and destroyed from one that was never built, since gameplayCopy is
// empty in both cases.
int gameplayBuilds = 0;

class GeneralSingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        gameplayCopy = nullptr;
        gameplayBuilds = 0;
        SceneManager::SetBuildList({{"Menu", [] { Make("MenuHelper"); }},
                                    {"Gameplay_2", [] {
                                         gameplayCopy = Make("GameplayHelper")->gameObject;
                                         ++gameplayBuilds;
                                     }}});
    }
    static generalSingleton* Make(const char* name) {
        return GameObject::Create(name)->AddComponent<generalSingleton>();
    }
    World world;
};

TEST_F(GeneralSingletonTest, FirstOneRegistersAndSurvivesSceneLoads) {
    world.LoadSceneImmediately(0);
    generalSingleton* first = generalSingleton::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "MenuHelper");
    // Living in the persistent scene is what keeps it through the load below.
    EXPECT_EQ(first->gameObject->scene(), &world.persistentScene());

    SceneManager::LoadScene(1);
    world.Tick(0.01);
    EXPECT_EQ(generalSingleton::Instance(), first);
}

TEST_F(GeneralSingletonTest, LaterCopyDestroysItsOwnObject) {
    world.LoadSceneImmediately(0);
    generalSingleton* first = generalSingleton::Instance();
    SceneManager::LoadScene(1);
    world.Tick(0.01);
    ASSERT_EQ(gameplayBuilds, 1);
    EXPECT_FALSE(gameplayCopy);
    EXPECT_EQ(GameObject::Find("GameplayHelper"), nullptr);
    EXPECT_EQ(generalSingleton::Instance(), first);
    EXPECT_EQ(GameObject::Find("MenuHelper"), first->gameObject);
}

TEST_F(GeneralSingletonTest, NextOneRegistersOnceTheRegisteredIsGone) {
    world.LoadSceneImmediately(0);
    Destroy(generalSingleton::Instance()->gameObject);
    world.Tick(0.01);
    EXPECT_EQ(generalSingleton::Instance(), nullptr);

    generalSingleton* next = Make("NextHelper");
    EXPECT_EQ(generalSingleton::Instance(), next);
}

// Compares each component on its own with a tolerance of 1e-4, so rounding in the parent chains
// does not fail a test.
bool Near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

TEST_F(GeneralSingletonTest, RepositionControlsCopiesTheWorldPose) {
    generalSingleton* helper = Make("Helper");
    Transform* targetParent = GameObject::Create("TargetParent")->transform();
    targetParent->SetPosition({1, 2, 3});
    targetParent->SetEulerAngles({0, 90, 0});
    Transform* target = GameObject::Create("Target", targetParent)->transform();
    // The parent's quarter turn about y carries this offset from z onto x, so the target's world
    // position is (3, 2, 3). Copying local values instead would miss it.
    target->SetLocalPosition({0, 0, 2});
    target->SetLocalEulerAngles({10, 0, 0});
    Transform* controlsParent = GameObject::Create("ControlsParent")->transform();
    controlsParent->SetPosition({-5, 0, 0});
    controlsParent->SetEulerAngles({0, 0, 30});
    Transform* controls = GameObject::Create("Controls", controlsParent)->transform();

    helper->repositionControls(controls, target);

    EXPECT_TRUE(Near(controls->position(), target->position()));
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped before it is compared with 1.
    EXPECT_GT(std::abs(glm::dot(controls->rotation(), target->rotation())), 1.0f - 1e-5f);
    EXPECT_EQ(controls->parent(), controlsParent);
}

TEST_F(GeneralSingletonTest, RepositionControlsWithoutATransformLogsAndSkips) {
    generalSingleton* helper = Make("Helper");
    Transform* controls = GameObject::Create("Controls")->transform();
    controls->SetPosition({1, 1, 1});
    LogCapture capture(LogCapture::Quiet);
    helper->repositionControls(controls, nullptr);
    helper->repositionControls(nullptr, controls);
    // Two calls, each with one transform null, give one log line each.
    EXPECT_EQ(capture.Count("CORE: repositionControls"), 2u);
    EXPECT_TRUE(Near(controls->position(), {1, 1, 1}));
}

}  // namespace
