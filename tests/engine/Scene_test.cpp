/*
 * Checks scene loading and template instantiation by recording lifecycle calls in one list. Two
 * small scenes, registered in SetUp, build a probe each; a test requests a load, ticks the world,
 * and compares the recorded order of Awake, Start and OnDestroy. Loads requested through
 * SceneManager take effect during a Tick, while LoadSceneImmediately builds at once, so tests use
 * it for their starting scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/World.h"

using namespace engine;

namespace {

// File-level because probes write to it while they are being destroyed; SetUp clears it so one
// test's calls don't reach the next.
std::vector<std::string> calls;

class Probe : public Behaviour {
public:
    std::string id;
    int value = 0;
    // Logs value so a test can see whether the fields were filled in before Awake ran.
    void Awake() override { calls.push_back(id + ".Awake(" + std::to_string(value) + ")"); }
    void Start() override { calls.push_back(id + ".Start"); }
    void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
};

// Requests a scene load from Update, once.
class Loader : public Behaviour {
public:
    int target = -1;
    void Update() override {
        if (target >= 0)
            SceneManager::LoadScene(target);
        // Written after the request returns. That relies on the load waiting for the end of the
        // frame, since this object may go with the old scene.
        target = -1;
    }
};

Probe* MakeProbe(const std::string& id, int value) {
    auto* p = GameObject::Create(id)->AddComponent<Probe>();
    p->id = id;
    p->value = value;  // set before Awake: the builder holds lifecycle calls back
    return p;
}

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        // List position is the build index: Menu is 0, Gameplay_2 is 1.
        SceneManager::SetBuildList(
            {{"Menu", [] { MakeProbe("menu", 1); }}, {"Gameplay_2", [] { MakeProbe("game", 2); }}});
    }
    World world;
};

using Calls = std::vector<std::string>;

TEST_F(SceneTest, LoadHappensAtTheEndOfTheFrameAndWakesBuiltObjects) {
    world.LoadSceneImmediately(0);
    EXPECT_EQ(calls, (Calls{"menu.Awake(1)"}));
    auto* loader = GameObject::Create("Loader")->AddComponent<Loader>();
    world.Tick(0.01);
    loader->target = SceneManager::BuildIndexOf("Gameplay_2");
    calls.clear();
    world.Tick(0.01);
    // The old scene goes before the new one wakes; game.Start comes a frame later.
    EXPECT_EQ(calls, (Calls{"menu.OnDestroy", "game.Awake(2)"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Gameplay_2");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
    world.Tick(0.01);
    EXPECT_EQ(calls.back(), "game.Start");
}

TEST_F(SceneTest, DontDestroyOnLoadObjectsSurviveAndCachedRefsOfOthersGoNull) {
    world.LoadSceneImmediately(0);
    Probe* keeper = MakeProbe("keeper", 0);
    GameObject* keeperChild = GameObject::Create("child", keeper->transform);
    DontDestroyOnLoad(keeperChild);  // the whole root goes
    // Two probes are alive here. The search must return the menu's one, as the keeper's survives
    // the load and menuProbe would not go null.
    Ref<Probe> menuProbe(FindObjectOfType<Probe>());
    ASSERT_TRUE(menuProbe);
    SceneManager::LoadScene(1);
    world.Tick(0.01);
    EXPECT_FALSE(menuProbe);
    EXPECT_EQ(GameObject::Find("keeper"), keeper->gameObject);
    EXPECT_EQ(GameObject::Find("child"), keeperChild);
    EXPECT_EQ(keeper->gameObject->scene(), &world.persistentScene());
    SceneManager::LoadScene("Menu");
    world.Tick(0.01);
    EXPECT_EQ(GameObject::Find("keeper"), keeper->gameObject);
}

TEST_F(SceneTest, BackgroundLoadReportsProgressAndHoldsActivation) {
    world.LoadSceneImmediately(0);
    world.asyncLoadFrames = 3;
    auto op = SceneManager::LoadSceneAsync("Gameplay_2");
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        world.Tick(0.01);
        progress.push_back(op->progress);
    }
    // The loading part fills up to 0.9 over asyncLoadFrames: 0.9 / 3 = 0.3 a frame, then it holds
    // there until activation is allowed.
    EXPECT_THAT(progress, ::testing::Pointwise(::testing::FloatNear(1e-6f),
                                               {0.3f, 0.6f, 0.9f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_EQ(FindObjectOfType<Probe>()->id, "menu");  // the staged scene is not seen
    op->allowSceneActivation = true;
    world.Tick(0.01);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(op->progress, 1.0f);
    EXPECT_EQ(FindObjectOfType<Probe>()->id, "game");
}

TEST_F(SceneTest, UnknownScenesAreRefusedWithALogLine) {
    LogCapture capture(LogCapture::Quiet);
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    SceneManager::LoadScene(7);
    world.Tick(0.01);
    // One line per refused request; for LoadScene the log is the sign of failure, as its call
    // gives no result here.
    EXPECT_EQ(capture.Count("SCENE:"), 2u);
}

TEST_F(SceneTest, InstantiateBuildsATemplateUnderAParent) {
    Resources::Register("Level3", [](GameObject& root) {
        auto* p = root.AddComponent<Probe>();
        p->id = "level";
        p->value = 3;
        GameObject::Create("Door", root.transform())->transform()->SetLocalPosition({0, 0, 2});
    });
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetPosition({10, 0, 0});
    EXPECT_TRUE(Resources::Has("Level3"));
    GameObject* level = Instantiate("Level3", holder->transform());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->name, "Level3(Clone)");
    EXPECT_EQ(calls, (Calls{"level.Awake(3)"}));
    // Door sits 2 along Z in the template and the holder is at X 10, giving (10, 0, 2).
    EXPECT_EQ(level->transform()->Find("Door")->position(), glm::vec3(10, 0, 2));
    GameObject* placed = Instantiate("Level3", {0, 1, 0}, glm::quat(1, 0, 0, 0), nullptr);
    EXPECT_EQ(placed->transform()->position(), glm::vec3(0, 1, 0));
    LogCapture capture(LogCapture::Quiet);
    EXPECT_EQ(Instantiate("Level99"), nullptr);
    EXPECT_TRUE(capture.Contains("no template named 'Level99'"));
}

}  // namespace
