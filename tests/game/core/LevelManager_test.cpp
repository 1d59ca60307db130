/*
 * Boots a level manager in a small hand-built scene and checks which level root it picks, how the
 * level's flags switch shared objects, and what it saves, logs and reports. BootScene puts one
 * LevelFlags value on the pre-placed roots and on registered templates, stores the level index,
 * and builds the objects inside a construction block so that the manager wakes with its fields
 * filled in. The tests then read the scene through BootScene's pointers, some straight after Build
 * and some after a few frames. Templates have to be registered before Build.
 */
#include "game/core/LevelManager.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/core/ISHomeLevel.h"
#include "game/core/OffDiningTableProps.h"
#include "game/core/PrefKeys.h"
#include "game/core/Recipe_Seletctor.h"
#include "game/core/referenceManager.h"
#include "game/interaction/Controller_Marger.h"
#include "game/recipes/Recipe_Manager.h"
#include "game/services/Analytics_Mediator.h"
#include "game/story/mainDoorOpenClose.h"

using namespace engine;
using namespace game;

namespace {

// The flags of the level being started; the defaults are a plain home level.
struct LevelFlags {
    bool home = true;
    bool babyInCot = false;
    bool clothed = true;
    bool car = true;
    bool road = false;
    bool offHomeProps = false;
    bool doorOpen = true;
    // Index into the manager's recipeTexture list, which Build fills with tex0 to tex7, so 3
    // selects tex3.
    int recipeTexture = 0;
    Recipe recipe = Recipe::Coffee;

    void ApplyTo(ISHomeLevel& level) const {
        level.IsHomeLevel = home;
        level.isBabyInCribe = babyInCot;
        level.isClothOnBaby = clothed;
        level.CarInUsed = car;
        level.isRoadLevel = road;
        level.OffHomeProps = offHomeProps;
        level.mainDoorOpen = doorOpen;
        level.RecipeTEXTUREId = recipeTexture;
    }
};

// Counts the level-start reports.
class RecordingAnalytics : public Analytics_Mediator {
public:
    std::vector<int> starts;
    void LevelStart_Event(int level) override { starts.push_back(level); }
};

// The smallest gameplay scene the bootstrap runs in: the shared world's switches, the eight
// pre-placed roots (inactive, as content places them) and the manager, built last. Templates
// "Level<N>" can be registered before Build; each gets the same flags as the pre-placed roots.
class BootScene {
public:
    explicit BootScene(LevelFlags flags = {}) : flags_(flags) {}

    // Registers the template "Level<index>" with this scene's flags.
    void AddTemplate(int index) {
        // The lambda captures this copy instead of the scene pointer, so a registered template
        // doesn't depend on the BootScene staying alive.
        const LevelFlags flags = flags_;
        Resources::Register(fmt::format("Level{}", index), [flags](GameObject& root) {
            flags.ApplyTo(*root.AddComponent<ISHomeLevel>());
            root.AddComponent<Recipe_Seletctor>()->_Recipe = flags.recipe;
            GameObject::Create("Content", root.transform());
        });
    }

    // Stores `index` as the chosen level and builds the scene; the manager wakes at the end.
    LevelManager& Build(int index) {
        // The manager reads the index as it wakes, so it has to be in the store before the
        // construction block ends.
        PlayerPrefs::SetInt(PrefKeys::currentLevel, index);
        world.BeginConstruction();
        hub = GameObject::Create("References")->AddComponent<referenceManager>();
        hub->thirdPersonCam = Object("ThirdPersonCam", true);
        camera = hub->thirdPersonCam->AddComponent<Camera>();
        hub->fpsController = Object("FPSController", false);
        hub->pauseButton = Object("PauseButton", false);
        hub->Canvas_Cooking = Object("Canvas_Cooking", true);
        hub->Cooking_Data = Object("Cooking_Data", true);
        hub->Working_Women_Data = Object("Working_Women_Data", true);
        hub->car = Object("Car", true);
        recipes = Object("RecipeManager", true)->AddComponent<Recipe_Manager>();
        hub->_Recipe_Manager = recipes;

        GameObject* go = GameObject::Create("LevelManager");
        // Being away from the origin and turned by 90 degrees lets the template test tell a level
        // that sits at the manager's position but keeps world rotation from one that simply
        // inherits the turn.
        go->transform()->SetPosition({3.0f, 0.0f, -2.0f});
        go->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
        // Gives the manager a child beforehand, so the template test can see that the level copy
        // is moved ahead of it to sibling index 0.
        GameObject::Create("Existing", go->transform());
        std::vector<GameObject*> roots;
        for (int k = 0; k < 8; ++k) {
            // The names run from PlacedLevel12 to PlacedLevel19, the level indexes that map to
            // entries 0 to 7 of Levels.
            GameObject* root = GameObject::Create(fmt::format("PlacedLevel{}", 12 + k));
            flags_.ApplyTo(*root->AddComponent<ISHomeLevel>());
            root->AddComponent<Recipe_Seletctor>()->_Recipe = flags_.recipe;
            root->SetActive(false);
            roots.push_back(root);
        }
        mainDoor = Object("MainDoor", true);
        door = mainDoor->AddComponent<mainDoorOpenClose>();
        doorCollider = mainDoor->AddComponent<BoxCollider>();
        babyRoom = Object("BabyRoom", true);
        diningProp = Object("DiningProp", true);
        GameObject* dining = Object("HomeEnvironment", true);
        dining->AddComponent<OffDiningTableProps>()->Objects = {diningProp};
        fadeScreen = Object("FadeScreen", false);
        home = Object("HomeRig", true)->AddComponent<Controller_Marger>();
        // Both mergers start disabled, so whichever one is enabled afterwards was switched on by
        // the start sequence.
        home->SetEnabled(false);
        cooking = Object("KitchenRig", true)->AddComponent<Controller_Marger>();
        cooking->SetEnabled(false);
        ledMaterial = std::make_shared<Material>("LED");

        // Added once the objects it points at exist. The fields below still arrive in time,
        // because the component doesn't wake until the construction block ends.
        manager = go->AddComponent<LevelManager>();
        manager->Levels = roots;
        manager->mainDoor = mainDoor;
        manager->babyRoom = babyRoom;
        manager->HomeEnvironment = dining;
        manager->fadeScreen = fadeScreen;
        manager->Home = home;
        manager->Cooking = cooking;
        manager->LED_Material = ledMaterial;
        for (int k = 0; k < 8; ++k)
            manager->recipeTexture.push_back(fmt::format("tex{}", k));
        world.EndConstruction();
        return *manager;
    }

    World world;
    referenceManager* hub = nullptr;
    Camera* camera = nullptr;
    Recipe_Manager* recipes = nullptr;
    LevelManager* manager = nullptr;
    GameObject* mainDoor = nullptr;
    mainDoorOpenClose* door = nullptr;
    BoxCollider* doorCollider = nullptr;
    GameObject* babyRoom = nullptr;
    GameObject* diningProp = nullptr;
    GameObject* fadeScreen = nullptr;
    Controller_Marger* home = nullptr;
    Controller_Marger* cooking = nullptr;
    std::shared_ptr<Material> ledMaterial;

private:
    static GameObject* Object(const char* name, bool active) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(active);
        return go;
    }

    LevelFlags flags_;
};

class LevelManagerTest : public ::testing::Test {
protected:
    // Gives each test an empty store, so a level index or saved clothes from one test can't steer
    // the next.
    void SetUp() override { PlayerPrefs::Use(std::make_unique<MemoryPrefs>()); }
    // The rigs' mergers complain about their missing sticks; nothing here needs to see that.
    LogCapture quiet{LogCapture::Quiet};
};

TEST_F(LevelManagerTest, PlacedIndexesTakeTheirEntryOfLevels) {
    // The entry is the index minus 12: 12 gives 0, 15 gives 3 and 19 gives 7. The rows cover both
    // ends of the pre-placed range and one value inside it.
    const struct {
        int index;
        int entry;
    } cases[] = {{12, 0}, {15, 3}, {19, 7}};
    for (const auto& c : cases) {
        // The world lives inside the scene, so a new scene per row starts without the objects of
        // the row before.
        BootScene scene;
        LevelManager& manager = scene.Build(c.index);
        EXPECT_EQ(manager.i, c.index);
        ASSERT_EQ(manager.currentLevel, manager.Levels[static_cast<size_t>(c.entry)])
            << "index " << c.index;
        EXPECT_TRUE(manager.currentLevel->activeSelf());
        // The fade screen is built inactive and no frame has run, so finding it active shows that
        // the sequence got this far while the manager was waking.
        EXPECT_TRUE(scene.fadeScreen->activeSelf());
    }
}

TEST_F(LevelManagerTest, OtherIndexesCopyTheirTemplateUnderTheManager) {
    // These are the nearest indexes outside the pre-placed range of 12 to 19, one on each side, so
    // both have to take the template route.
    for (int index : {11, 20}) {
        BootScene scene;
        scene.AddTemplate(index);
        LevelManager& manager = scene.Build(index);
        GameObject* level = manager.currentLevel;
        ASSERT_NE(level, nullptr) << "index " << index;
        EXPECT_EQ(level->name, fmt::format("Level{}(Clone)", index));
        EXPECT_EQ(manager.tempra, level);
        EXPECT_EQ(level->transform()->parent(), manager.transform);
        EXPECT_EQ(level->transform()->GetSiblingIndex(), 0);
        const glm::vec3 offset = level->transform()->position() - manager.transform->position();
        EXPECT_LT(glm::length(offset), 1e-5f);
        // A quaternion and its negative describe the same rotation, so the absolute dot product is
        // compared with 1. The quaternion (1, 0, 0, 0) has w first and is the identity, which
        // means the level must be unturned in the world although its parent is turned.
        EXPECT_GT(std::abs(glm::dot(level->transform()->rotation(), glm::quat(1, 0, 0, 0))),
                  1.0f - 1e-5f);
        EXPECT_TRUE(level->activeInHierarchy());
    }
}

TEST_F(LevelManagerTest, MissingTemplateLogsAndLeavesTheLevelEmpty) {
    // Declared before the scene so that it is already capturing when the manager wakes inside
    // Build and logs the missing template.
    LogCapture log(LogCapture::Quiet);
    BootScene scene;
    LevelManager& manager = scene.Build(5);
    // Running frames after the failed lookup shows that the message stays at one and isn't
    // repeated every frame.
    scene.world.RunFrames(3);
    EXPECT_EQ(log.Count("LEVEL: template 'Level5' for level index 5 is missing"), 1u);
    EXPECT_EQ(manager.currentLevel, nullptr);
    EXPECT_FALSE(scene.fadeScreen->activeSelf());
}

// What a player would find switched on after the start sequence.
struct WorldShape {
    bool cookingData, workingWomenData, fpsController, pauseButton, canvasCooking;
    bool homeMerger, cookingMerger;
    bool doorLocked, babyRoom, car, diningProps, doorCollider;
    float farClip;

    // The shapes are compared as text so that a mismatch prints every switch with its label. The
    // arguments have to follow the order of the placeholders, or a value would appear under the
    // wrong label.
    std::string Describe() const {
        return fmt::format(
            "cooking {} working {} fps {} pause {} canvas {} | home merger {} cooking merger {} | "
            "door locked {} baby room {} car {} dining {} door collider {} | far {}",
            cookingData, workingWomenData, fpsController, pauseButton, canvasCooking, homeMerger,
            cookingMerger, doorLocked, babyRoom, car, diningProps, doorCollider, farClip);
    }
};

// The brace list fills WorldShape by position. Its order has to match the declaration, because two
// swapped bools would still compile and quietly test the wrong switch.
WorldShape ShapeOf(const BootScene& s) {
    const referenceManager& hub = *s.hub;
    return {hub.Cooking_Data->activeSelf(),
            hub.Working_Women_Data->activeSelf(),
            hub.fpsController->activeSelf(),
            hub.pauseButton->activeSelf(),
            hub.Canvas_Cooking->activeSelf(),
            s.home->enabled(),
            s.cooking->enabled(),
            s.door->locked,
            s.babyRoom->activeSelf(),
            hub.car->activeSelf(),
            s.diningProp->activeSelf(),
            s.doorCollider->enabled(),
            s.camera->farClipPlane};
}

TEST_F(LevelManagerTest, FlagsShapeTheSharedWorld) {
    // The result for default flags, in declaration order: working women data, controller and pause
    // button on, cooking data and canvas off, home merger on, door unlocked, baby room off, car,
    // dining props and door collider on, far plane at 50.
    const WorldShape home{false, true,  true, true, false, true, false,
                          false, false, true, true, true,  50.0f};
    // Takes the shape by value, so each row changes its own copy of the home shape and names just
    // the switches its flag affects.
    auto with = [](WorldShape s, auto change) {
        change(s);
        return s;
    };
    const struct {
        const char* name;
        LevelFlags flags;
        WorldShape expected;
    } cases[] = {
        {"home", {}, home},
        {"kitchen",
         {.home = false},
         with(home,
              [](WorldShape& s) {
                  // The pause button isn't listed because it stays on in a kitchen level too; the
                  // mergers trade places, so exactly one of them is enabled.
                  s.cookingData = true;
                  s.workingWomenData = false;
                  s.fpsController = false;
                  s.canvasCooking = true;
                  s.homeMerger = false;
                  s.cookingMerger = true;
              })},
        {"baby in the cot, door open",
         {.babyInCot = true},
         with(home,
              [](WorldShape& s) {
                  // The door locks here even though doorOpen keeps its default of true, so a baby
                  // in the cot outweighs the open door.
                  s.doorLocked = true;
                  s.babyRoom = true;
              })},
        {"door shut", {.doorOpen = false}, with(home, [](WorldShape& s) { s.doorLocked = true; })},
        {"no car", {.car = false}, with(home, [](WorldShape& s) { s.car = false; })},
        {"road", {.road = true}, with(home, [](WorldShape& s) { s.farClip = 120.0f; })},
        {"no home props",
         {.offHomeProps = true},
         with(home,
              [](WorldShape& s) {
                  // One flag has two effects: the dining prop goes through the environment's props
                  // component, while the collider sits on the main door.
                  s.diningProps = false;
                  s.doorCollider = false;
              })},
    };
    for (const auto& c : cases) {
        BootScene scene(c.flags);
        scene.Build(12);
        // The shape is read after two frames, so it is the settled state that is compared and not
        // just what waking left behind.
        scene.world.RunFrames(2);
        EXPECT_EQ(ShapeOf(scene).Describe(), c.expected.Describe()) << c.name;
    }
}

TEST_F(LevelManagerTest, BabyClothesAreSavedWhileUnclothedAndGivenBack) {
    // The store is replaced once per test and not per row, so each level below starts from what
    // the one before it left. The order of the rows therefore matters.
    PlayerPrefs::SetInt(PrefKeys::babyClothes, 2);
    const struct {
        bool clothed;
        int clothesBefore;  // set just before the level; -1 keeps what the last one left
        int previousDress;
        int babyClothes;
    } levels[] = {
        {false, -1, 2, 0},  // first unclothed level saves the shirt
        {true, -1, 2, 2},   // a clothed level gives it back
        {false, 1, 2, 0},   // later unclothed levels never overwrite the saved one
        {true, -1, 2, 2},
    };
    int n = 0;
    for (const auto& level : levels) {
        // In the third row the clothes become 1 while 2 is already saved. PreviousDress has to
        // stay 2, so that the fourth row gives back 2 and not 1.
        if (level.clothesBefore >= 0)
            PlayerPrefs::SetInt(PrefKeys::babyClothes, level.clothesBefore);
        BootScene scene({.clothed = level.clothed});
        scene.Build(12);
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::PreviousDress), level.previousDress) << n;
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::babyClothes), level.babyClothes) << n;
        ++n;
    }
}

TEST_F(LevelManagerTest, ClothedLevelWithNothingSavedLeavesTheClothesAlone) {
    PlayerPrefs::SetInt(PrefKeys::babyClothes, 1);
    BootScene scene({.clothed = true});
    scene.Build(12);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::babyClothes), 1);
    // Reading the value couldn't tell a missing key from a stored default, so the key itself is
    // checked: a clothed level must not create it.
    EXPECT_FALSE(PlayerPrefs::HasKey(PrefKeys::PreviousDress));
}

TEST_F(LevelManagerTest, KitchenRootShowsItsPictureAndStartsItsRecipe) {
    LogCapture log(LogCapture::Quiet);
    BootScene scene({.home = false, .recipeTexture = 3, .recipe = Recipe::Chocolate_Cake});
    // Index 15 selects Levels[3], but the picture number 3 comes from the flags and not from the
    // index. It leads to the entry tex3 for the LED material.
    LevelManager& manager = scene.Build(15);
    EXPECT_EQ(manager.temp, 3);
    EXPECT_EQ(scene.ledMaterial->mainTexture, "tex3");
    EXPECT_EQ(scene.recipes->_Current_Recipe, Recipe::Chocolate_Cake);
    EXPECT_EQ(log.Count("RECIPE: starting Chocolate_Cake"), 1u);
}

TEST_F(LevelManagerTest, ReportsTheLevelStartBeforeTheFirstFrame) {
    BootScene scene;
    // Needs the scene's world to exist, so it comes after the BootScene, and it has to be in place
    // before the manager reports the start.
    auto* analytics = GameObject::Create("Analytics")->AddComponent<RecordingAnalytics>();
    scene.Build(12);
    EXPECT_TRUE(analytics->starts.empty());
    scene.world.RunFrames(2);
    // The report carries the index plus one, so 12 is sent as 13. The single entry also shows that
    // the second frame doesn't send it again.
    EXPECT_EQ(analytics->starts, std::vector<int>{13});
}

TEST_F(LevelManagerTest, UnsetReferenceStopsTheStartWithOneLine) {
    LogCapture log(LogCapture::Quiet);
    BootScene scene({.car = false});
    // This outer construction block keeps the manager asleep when Build closes its own block. That
    // leaves a gap in which the car reference can be cleared before the outer EndConstruction
    // wakes the manager.
    scene.world.BeginConstruction();
    LevelManager& manager = scene.Build(12);
    scene.hub->car = nullptr;
    scene.world.EndConstruction();
    scene.world.RunFrames(2);
    EXPECT_EQ(log.Count("LEVEL: referenceManager.car is not set"), 1u);
    // Steps after the car never ran.
    EXPECT_FALSE(manager.currentLevel->activeSelf());
    EXPECT_FALSE(scene.fadeScreen->activeSelf());
}

}  // namespace
