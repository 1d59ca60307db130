/*
 * Runs the menu and gameplay scenes in a real world and checks how they start, which rig and
 * canvas a level switches on, and where taps lead. A test writes the level preferences first,
 * loads a scene, runs a few frames and then drives the interface through the pointer router. The
 * gameplay tests read the result from the scene's managers, and the menu tests from the selection
 * screen's overlays, tiles and message. Objects looked up before a load belong to the old scene,
 * so they are fetched again after it.
 */
#include "content/scenes/Scenes.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "SceneFixture.h"
#include "content/LevelTable.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GamePlayManager.h"
#include "game/core/ISHomeLevel.h"
#include "game/core/LevelManager.h"
#include "game/core/LevelSelection.h"
#include "game/core/referenceManager.h"

namespace {

using content::testing::SceneTest;

class Scenes : public SceneTest {};

TEST_F(Scenes, BuildListHasTheMenuThenTheGameplayScene) {
    EXPECT_EQ(engine::SceneManager::sceneCountInBuildSettings(), 2);
    // Position in the build list is the build index, so registering the scenes in another order
    // changes both numbers.
    EXPECT_EQ(engine::SceneManager::BuildIndexOf("MainMenu"), 0);
    EXPECT_EQ(engine::SceneManager::BuildIndexOf("Gameplay_2"), 1);
}

// A first start also writes the recipe lock file.
TEST_F(Scenes, MenuBuildsAndWakesWithoutErrors) {
    world.LoadSceneImmediately(content::kMenuScene);
    world.RunFrames(3);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    // The fixture gives each test a new, empty data folder, so the file can only come from this
    // start.
    EXPECT_TRUE(std::filesystem::exists(dataFolder / "LockUnlock_Recipes_Info"));
    EXPECT_NE(engine::GameObject::Find("PlayButton"), nullptr);
}

// Each kind of level shapes the world its own way; all of them start clean.
TEST_F(Scenes, GameplaySceneStartsEachKindOfLevelWithoutErrors) {
    // The indexes 12 and 19 are the two ends of the pre-placed recipe range; the others have their
    // roots made from templates.
    for (int index : {0, 7, 12, 19, 21, 29}) {
        engine::PlayerPrefs::SetInt("currentLevel", index);
        world.LoadSceneImmediately(content::kGameplayScene);
        world.RunFrames(3);
        EXPECT_EQ(Errors(), std::vector<std::string>{}) << "level index " << index;
        auto* boot = engine::FindObjectOfType<game::LevelManager>();
        ASSERT_NE(boot, nullptr);
        ASSERT_NE(boot->currentLevel, nullptr);
        EXPECT_TRUE(boot->currentLevel->activeInHierarchy());
        // The flags on the running level's root have to agree with those in the level table.
        const auto* flags = boot->currentLevel->GetComponent<game::ISHomeLevel>();
        ASSERT_NE(flags, nullptr);
        EXPECT_EQ(flags->IsHomeLevel, content::FindLevel(index)->flags.IsHomeLevel);
        // The log keeps growing during a test, so it is emptied here; otherwise an error at one
        // index would be reported again for the indexes after it.
        log.Clear();
    }
}

TEST_F(Scenes, HomeLevelHandsTheViewToTheHomeRigAndKitchenLevelToTheKitchenRig) {
    engine::PlayerPrefs::SetInt("currentLevel", 0);
    world.LoadSceneImmediately(content::kGameplayScene);
    world.RunFrames(2);
    auto* hub = game::referenceManager::Instance();
    ASSERT_NE(hub, nullptr);
    // The home level has fpsController on and the cooking canvas off. The kitchen level below must
    // show the exact reverse.
    EXPECT_TRUE(hub->fpsController->activeInHierarchy());
    EXPECT_FALSE(hub->Canvas_Cooking->activeInHierarchy());
    EXPECT_EQ(engine::Camera::main()->gameObject->name, "ThirdPersonCam");

    engine::PlayerPrefs::SetInt("currentLevel", 14);
    world.LoadSceneImmediately(content::kGameplayScene);
    world.RunFrames(2);
    // The second load replaces the scene, so the hub is looked up again before it is read.
    hub = game::referenceManager::Instance();
    EXPECT_FALSE(hub->fpsController->activeInHierarchy());
    EXPECT_TRUE(hub->Canvas_Cooking->activeInHierarchy());
    // The main camera has the same name in both kinds of level, so the two flags above are what
    // tells them apart.
    EXPECT_EQ(engine::Camera::main()->gameObject->name, "ThirdPersonCam");
}

// Holds the on-screen stick of the canvas that is on, pushed fully up, for `frames` frames.
void HoldStickUp(engine::World& world, int frames) {
    auto& router = world.Service<engine::PointerRouter>();
    engine::GameObject* stick = nullptr;
    // If several sticks are found, the last one is used.
    for (auto* j : engine::FindObjectsOfType<engine::Joystick>())
        stick = j->gameObject;
    ASSERT_NE(stick, nullptr);
    const glm::vec2 centre = engine::PointerRouter::CenterOf(stick);
    // The press gets a frame of its own before the move, so that the stick sees a touch begin at
    // its centre and then a drag. The pointer id has to stay the same from press to release.
    router.PointerDown(1, centre);
    world.RunFrames(1);
    router.PointerMove(1, centre + glm::vec2(0.0f, 400.0f));
    world.RunFrames(frames);
    // Lifts the pointer where the drag left it, and the extra frame lets the stick handle the
    // release before the caller goes on.
    router.PointerUp(1, centre + glm::vec2(0.0f, 400.0f));
    world.RunFrames(1);
}

TEST_F(Scenes, TheStickWalksTheRigOfTheLevel) {
    // The first level opens with her waking up; the controls come back after it.
    const struct {
        int level;
        const char* walker;
        // Frames to wait until the player can walk: 300 are 5 s at 60 a second, which covers the
        // waking up at level 0.
        int settleFrames;
    } cases[] = {{0, "ThirdPerson", 300}, {14, "ThirdPerson", 2}};
    for (const auto& c : cases) {
        engine::PlayerPrefs::SetInt("currentLevel", c.level);
        world.LoadSceneImmediately(content::kGameplayScene);
        world.RunFrames(c.settleFrames);
        engine::Transform* walker = engine::GameObject::Find(c.walker)->transform();
        // Taken after the settling frames, so movement from the level's opening does not count as
        // walking.
        const glm::vec3 before = walker->position();
        HoldStickUp(world, 60);
        // One second of holding the stick must move the walker more than one unit, measured
        // straight from start to end whatever the direction.
        EXPECT_GT(glm::length(walker->position() - before), 1.0f) << c.walker;
    }
}

// Taps the centre of the named widget and lets the input phase and `frames` frames run.
void Tap(engine::World& world, const char* name, int frames = 2) {
    engine::GameObject* widget = engine::GameObject::Find(name);
    // A failed assertion returns from this helper alone; the test that called it continues.
    ASSERT_NE(widget, nullptr) << name;
    world.Service<engine::PointerRouter>().Tap(engine::PointerRouter::CenterOf(widget));
    world.RunFrames(frames);
}

TEST_F(Scenes, PauseButtonFreezesTheGameAndResumeLetsItRun) {
    engine::PlayerPrefs::SetInt("currentLevel", 0);
    world.LoadSceneImmediately(content::kGameplayScene);
    world.RunFrames(2);
    Tap(world, "PauseButton");
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    ASSERT_NE(engine::GameObject::Find("PausePanel"), nullptr);
    // Frames keep running at time scale 0, and the tap on the resume button has to be handled in
    // them, so input must not depend on scaled time.
    Tap(world, "ResumeButton");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(engine::GameObject::Find("PausePanel"), nullptr);
}

TEST_F(Scenes, SuccessDialogueNextButtonLoadsTheNextLevel) {
    engine::PlayerPrefs::SetInt("currentLevel", 0);
    world.LoadSceneImmediately(content::kGameplayScene);
    world.RunFrames(2);
    // Ends the level directly, with no objective played, since the test is about the dialogue and
    // what follows it.
    game::GamePlayManager::Instance()->success();
    world.RunFrames(2);
    Tap(world, "NextButton", 90);
    // The next level to play and the highest unlocked one are separate values. Finishing level 0
    // sets unlockedMax to 1, while Next skips levels that are not available: if 1 were not and 2
    // were, currentLevel would become 2 with unlockedMax still 1.
    const int next = content::testing::NextPlayableAfter(0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("currentLevel"), next);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("unlockedMax"), 1);
    auto* boot = engine::FindObjectOfType<game::LevelManager>();
    ASSERT_NE(boot, nullptr);
    EXPECT_EQ(boot->i, next);
    const bool prePlaced = content::FindLevel(next)->root == content::LevelRoot::PrePlaced;
    // A level made from a template carries the "(Clone)" suffix of an instantiated object; a
    // pre-placed root is switched on where it stands and keeps its plain name.
    EXPECT_EQ(boot->currentLevel->name, content::TemplateName(next) + (prePlaced ? "" : "(Clone)"));
}

class Menu : public SceneTest {
protected:
    // Loads the menu and taps Play, which opens the level selection screen.
    game::LevelSelection& OpenLevelSelection() {
        // Loading the menu anew lets the selection screen pick up the unlockedMax written just
        // before, so a test can go through several values.
        world.LoadSceneImmediately(content::kMenuScene);
        world.RunFrames(1);
        Tap("PlayButton");
        auto* selection = engine::FindObjectOfType<game::LevelSelection>();
        EXPECT_NE(selection, nullptr);
        return *selection;
    }
    // This member hides the free function of the same name, so the leading :: is needed to reach
    // the one that takes the world.
    void Tap(const char* name) { ::Tap(world, name); }
    std::string Message() {
        return engine::GameObject::Find("Message")->GetComponent<engine::Text>()->plainText();
    }
};

TEST_F(Menu, LevelSelectionHidesTheOverlaysUpToTheUnlockedLevel) {
    const struct {
        int unlockedMax;
        // Overlays 0 to unlockedMax are hidden, one more than its value: 5 hides six. A value past
        // the end, such as 1000, hides as many as there are levels.
        int hidden;
    } cases[] = {{0, 1}, {5, 6}, {1000, content::TotalLevels()}};
    for (const auto& c : cases) {
        engine::PlayerPrefs::SetInt("unlockedMax", c.unlockedMax);
        game::LevelSelection& selection = OpenLevelSelection();
        // Checked before the loop, which indexes the overlays by level.
        ASSERT_EQ(static_cast<int>(selection._levelLocks.size()), content::TotalLevels());
        for (int k = 0; k < content::TotalLevels(); ++k)
            EXPECT_EQ(selection._levelLocks[static_cast<size_t>(k)]->activeSelf(), k >= c.hidden)
                << "unlockedMax " << c.unlockedMax << ", overlay " << k;
    }
}

TEST_F(Menu, UnavailableLevelSaysSoAndStaysInTheMenu) {
    // Above index 20, so no lock covers the tile and the message must come from the level being
    // unavailable.
    engine::PlayerPrefs::SetInt("unlockedMax", 21);
    OpenLevelSelection();
    // Guards the premise: once this level can be played, the test stops here and needs another
    // index.
    ASSERT_FALSE(content::FindLevel(20)->available);
    Tap("Level20Button");
    EXPECT_EQ(Message(), "Level 21 (Cook a chicken-corn soup) is not playable yet.");
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "MainMenu");
    // The preferences start empty in each test, so the key would exist only if the tap had chosen
    // a level.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("currentLevel"));
}

// A tap on a locked tile reaches its lock, which says what opens it; nothing starts.
TEST_F(Menu, LockedLevelSaysWhichLevelsOpenIt) {
    // The levels named run from unlockedMax + 1 to the tile's index, counted from one. With
    // unlockedMax 1 and tile 30 that is "levels 2 to 30"; with 13 and 14 both ends are 14, so the
    // text uses the singular.
    const struct {
        int unlockedMax;
        const char* tile;
        const char* message;
    } cases[] = {
        {0, "Level1Button", "Level 2 is locked: finish level 1 first."},
        {0, "Level4Button", "Level 5 is locked: finish levels 1 to 4 first."},
        {13, "Level14Button", "Level 15 is locked: finish level 14 first."},
        {1, "Level30Button", "Level 31 is locked: finish levels 2 to 30 first."},
    };
    for (const auto& c : cases) {
        engine::PlayerPrefs::SetInt("unlockedMax", c.unlockedMax);
        OpenLevelSelection();
        Tap(c.tile);
        EXPECT_EQ(Message(), c.message) << c.tile;
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "MainMenu");
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("currentLevel"));
    }
}

// Each tile shows its number (index + 1) and name, and a locked one its padlock in the corner,
// clear of the name below and of two digits of the number at the top left.
TEST_F(Menu, TilesShowNumberNameAndLock) {
    OpenLevelSelection();
    for (const content::LevelEntry& level : content::Levels()) {
        SCOPED_TRACE(level.script);
        engine::GameObject* tile =
            engine::GameObject::Find("Level" + std::to_string(level.index) + "Button");
        ASSERT_NE(tile, nullptr);
        // Finds a label by object name among the tile's descendants, and gives null when there is
        // none.
        auto text = [&](const char* name) -> engine::Text* {
            for (engine::Text* t : tile->GetComponentsInChildren<engine::Text>())
                if (t->gameObject->name == name)
                    return t;
            return nullptr;
        };
        engine::Text* number = text("Number");
        engine::Text* name = text("Name");
        ASSERT_TRUE(number && name);
        EXPECT_EQ(number->plainText(), std::to_string(level.index + 1));
        EXPECT_EQ(name->plainText(), level.name);
        EXPECT_FALSE(level.name.empty());
        if (level.index == 0)
            continue;  // open in a fresh game
        engine::GameObject* lock = engine::GameObject::Find("Lock" + std::to_string(level.index));
        ASSERT_NE(lock, nullptr);
        engine::GameObject* padlock = nullptr;
        for (engine::Transform* child : lock->transform()->children())
            if (child->gameObject->name == "Padlock")
                padlock = child->gameObject;
        ASSERT_NE(padlock, nullptr);
        // Takes the rectangles from the pointer router, so tile, padlock and labels are compared
        // in one common space.
        auto rectOf = [](engine::GameObject* go) {
            return engine::PointerRouter::RectOf(go->GetComponent<engine::RectTransform>());
        };
        const engine::UiRect box = rectOf(tile), icon = rectOf(padlock),
                             label = rectOf(name->gameObject), digits = rectOf(number->gameObject);
        EXPECT_TRUE(icon.min.x >= box.min.x && icon.min.y >= box.min.y &&
                    icon.max().x <= box.max().x && icon.max().y <= box.max().y);
        // Y grows upward here, so the padlock's lower edge has to be at or over the label's upper
        // edge.
        EXPECT_GE(icon.min.y, label.max().y) << "the padlock is above the name";
        // DejaVu's digits are 0.64 em wide; scale is the canvas's (1080 units high).
        const float scale = engine::Camera::screenSize.y / 1080.0f;
        // Room is kept for two digits whatever the number shown: at font size 40 and scale 1 the
        // padlock must start at least 51.2 units right of the number's left edge.
        EXPECT_GE(icon.min.x, digits.min.x + 2 * 0.64f * number->fontSize * scale)
            << "the padlock is right of the number";
    }
}

// Quit on the home panel asks the program to end.
TEST_F(Menu, QuitAsksToEndTheProgram) {
    world.LoadSceneImmediately(content::kMenuScene);
    world.RunFrames(1);
    EXPECT_FALSE(world.quitRequested());
    Tap("QuitButton");
    // Quitting raises a request on the world and does not end the process, which is why the test
    // can still read it.
    EXPECT_TRUE(world.quitRequested());
}

}  // namespace
