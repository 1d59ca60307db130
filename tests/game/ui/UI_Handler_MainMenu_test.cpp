/*
 * Takes the main menu from its first start through the recipe cards and the loading bar to the
 * manager's dialog, with real files and a scene load. Open() builds the menu with all its parts
 * and runs one frame; tests that need earlier progress or settings store them before calling it.
 * Unlocked recipes are checked twice, on the cards and in the lock file, which a separate reader
 * loads from disk. Sounds are read from the audio system's list of events.
 */
#include "game/ui/UI_Handler_MainMenu.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/BG_Music_Manager.h"
#include "game/audio/UI_Sound_Behaviour.h"
#include "game/core/PrefKeys.h"
#include "game/core/StaticVariables_Cooking.h"
#include "game/interaction/GameManager.h"
#include "game/save/DataManager.h"
#include "game/save/RecipesSavedData.h"
#include "tests/game/audio/AudioFixture.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::NamedClip;

constexpr char kFile[] = "LockUnlock_Recipes_Info";
// Open() makes this many cards and Shown() walks the same range, so recipes and cards are numbered
// 0 to 7.
constexpr int kRecipes = 8;

// The menu on its canvas with one plain object per panel and card part, the music manager,
// and a data folder of its own. The gameplay scene of the build list holds only the kitchen's
// hub, which is all the loading waits for.
class MainMenuTest : public ::testing::Test {
protected:
    MainMenuTest() : log(engine::LogCapture::Quiet) {
        // mkdtemp() writes the final name over the six X in place, which is why the pattern is a
        // writable string. Each test gets a folder of its own and so begins without a lock file.
        std::string pattern = (fs::temp_directory_path() / "dayshift-menu-XXXXXX").string();
        EXPECT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        // The folder, the stored settings, the flags and the build list belong to the whole
        // program and not to the world, so they are set anew here, before the menu can read them.
        engine::Files::UseFolder(folder);
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
        StaticVariables_Cooking::Scene_Loaded_Successfully = false;
        StaticVariables_Cooking::Is_Recipe_Selected_Yet = false;
        // The gameplay scene's builder captures this fixture, so a load started by the menu fills
        // in ledCam as well.
        engine::SceneManager::SetBuildList(
            {{"MainMenu", [] {}},
             {UI_Handler_MainMenu::kGameplaySceneName, [this] { BuildKitchen(); }}});
    }
    // This body runs before the members are destroyed, so the folder is removed while the world
    // still exists.
    ~MainMenuTest() override { fs::remove_all(folder); }

    // Run by the scene load, or called directly by a test that wants the kitchen beside the menu.
    // Until one of the two has happened, ledCam is null.
    void BuildKitchen() {
        auto* camera = engine::GameObject::Create("LookCamera");
        camera->AddComponent<engine::Camera>();
        auto* hub = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        hub->Main_Camera = camera->transform();
        hub->LED_Cam = engine::GameObject::Create("LED_Cam");
        hub->LED_Cam->SetActive(false);
        ledCam = hub->LED_Cam;
    }

    // Parts hang directly under the canvas, where Shown() finds them by name, so the canvas has to
    // be made first and the names have to differ.
    engine::GameObject* Part(const std::string& name) {
        return engine::GameObject::Create(name, canvas->transform());
    }

    // Builds the menu (it wakes at once) and runs its first frame.
    UI_Handler_MainMenu* Open() {
        // The music manager is made ahead of the construction block, so it is already there when
        // the menu wakes.
        auto* musicObject = engine::GameObject::Create("BG_Music_Manager");
        music = testing::QuietSource(musicObject, true);
        auto* manager = musicObject->AddComponent<BG_Music_Manager>();
        manager->Bg_clips = {nullptr, NamedClip("MainMenu"), NamedClip("Loading"),
                             NamedClip("HospitalAmbiance")};

        // Holds back the waking until EndConstruction(). The menu's panels, cards and texts are
        // assigned only after the component has been added, and it needs them when it wakes.
        world.BeginConstruction();
        canvas = engine::GameObject::Create("MainMenu_Canvas");
        testing::QuietSource(canvas);
        auto* taps = canvas->AddComponent<UI_Sound_Behaviour>();
        taps->UI_SoundBase_Class.UI_clips = {{All_UI_Sounds::Tap_Audio, NamedClip("tap")},
                                             {All_UI_Sounds::TapFalse_Audio, NamedClip("no")}};
        auto* table = canvas->AddComponent<RecipesSavedData>();
        auto* saver = canvas->AddComponent<DataManager>();
        menu = canvas->AddComponent<UI_Handler_MainMenu>();
        menu->_RecipesSavedData = table;
        menu->_DataManager = saver;
        // The tests refer to panels by these numbers: 1 is home, 2 the choice of recipe, 3 the
        // ingredients, 4 the loading bar and 5 the manager's dialog.
        for (int v = 1; v <= 5; ++v)
            menu->UI_Panels.push_back(
                {static_cast<UI_MainMenu_Enum>(v), Part("Panel" + std::to_string(v))});
        menu->BG = Part("BG");
        for (int k = 0; k < kRecipes; ++k) {
            Recipe_Data card(static_cast<Recipe>(k), true, k);
            card.Lock_Image = Part("Lock" + std::to_string(k));
            card.Glow_Image = Part("Glow" + std::to_string(k));
            card.Recipe_Explaination = Part("Ingredients" + std::to_string(k));
            card.Button = Part("Card" + std::to_string(k));
            card.Button->AddComponent<engine::RectTransform>();
            menu->All_Recipes.push_back(card);
        }
        menu->Warning = Part("Warning")->AddComponent<engine::Text>();
        // Starts hidden, so that the tap on a locked recipe can be seen to bring it up.
        menu->Warning->gameObject->SetActive(false);
        menu->Dialog_Text = Part("DialogText")->AddComponent<engine::Text>();
        typing = testing::QuietSource(menu->Dialog_Text->gameObject, true);
        typing->clip = NamedClip("typing");
        menu->Next_Dialog_Button = Part("Next");
        menu->Manager_Dialogs = {"Hi.", "Two.", "Three.", "The screen."};
        menu->Loading_Bar = Part("Bar")->AddComponent<engine::Image>();
        menu->Loading_Progress_text = Part("Progress")->AddComponent<engine::Text>();
        menu->Sound_ON = Part("Sound_ON")->AddComponent<engine::Image>();
        menu->Sound_OFF = Part("Sound_OFF")->AddComponent<engine::Image>();
        menu->contentPanel = Part("Content")->AddComponent<engine::RectTransform>();
        world.EndConstruction();
        world.RunFrames(1);
        return menu;
    }

    std::vector<std::string> Plays() const {
        // This lookup may give null, in which case the answer is an empty list and not a failure.
        const auto* audio = world.FindService<engine::AudioSystem>();
        return audio ? audio->EventSummaries() : std::vector<std::string>{};
    }
    // The shown objects of `prefix`0..7.
    std::vector<int> Shown(const std::string& prefix) const {
        std::vector<int> out;
        for (int k = 0; k < kRecipes; ++k)
            if (canvas->transform()->Find(prefix + std::to_string(k))->gameObject->activeSelf())
                out.push_back(k);
        return out;
    }
    std::vector<int> ShownPanels() const {
        // Collects every panel that is on, so a comparison with a list of one also proves that the
        // other four are off.
        std::vector<int> out;
        for (const Menus& m : menu->UI_Panels)
            if (m.Menu_Obj->activeSelf())
                out.push_back(static_cast<int>(m.Menu_Type));
        return out;
    }
    std::string FileText() const {
        // Binary mode keeps the bytes as they were written, so two readings can be compared
        // exactly. A file that is not there gives an empty string.
        std::ifstream in(folder / kFile, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Unlocked recipes as the file says.
    std::vector<int> UnlockedInFile() {
        // A new table and a new manager, not the menu's own, so the answer comes from the disk and
        // not from what the menu holds in memory.
        auto* go = engine::GameObject::Create("Reader");
        auto* table = go->AddComponent<RecipesSavedData>();
        auto* reader = go->AddComponent<DataManager>();
        reader->data = table;
        EXPECT_TRUE(reader->Load());
        std::vector<int> out;
        // Numbers come out in the table's own order, which the tests expect to be ascending.
        for (const auto& [recipe, record] : table->Recipes_Save_Data)
            if (!record.Is_Locked)
                out.push_back(static_cast<int>(recipe));
        return out;
    }

    engine::World world;
    engine::LogCapture log;
    fs::path folder;
    engine::GameObject* canvas = nullptr;
    UI_Handler_MainMenu* menu = nullptr;
    engine::AudioSource* music = nullptr;
    engine::AudioSource* typing = nullptr;
    engine::GameObject* ledCam = nullptr;
};

TEST_F(MainMenuTest, FirstStartWritesTheLockFileAndShowsTheHomePanel) {
    // The test's folder is new, so the file found afterwards was written by this start. With no
    // progress stored, recipe 0 is the only one open.
    Open();
    EXPECT_TRUE(fs::exists(folder / kFile));
    EXPECT_EQ(UnlockedInFile(), std::vector<int>{0});
    EXPECT_EQ(ShownPanels(), std::vector<int>{1});
    EXPECT_TRUE(menu->BG->activeSelf());
    EXPECT_EQ(menu->Fresh_recipe, Recipe::Coffee);
}

TEST_F(MainMenuTest, EarlierProgressUnlocksUpToItAndTheLastUnlockedIsCookedNext) {
    // A stored 3 opens recipes 0 to 3. The highest of them is the one that glows, and the cards 4
    // to 7 keep their locks.
    engine::PlayerPrefs::SetInt(PrefKeys::Level_Id_String_Pref, 3);
    Open();
    EXPECT_EQ(UnlockedInFile(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(menu->Fresh_recipe, Recipe::Chocolate_Cake);
    menu->UI_Update(UI_MainMenu_Enum::Recipe_Selction_Menu);
    EXPECT_EQ(Shown("Glow"), std::vector<int>{3});
    EXPECT_EQ(Shown("Lock"), (std::vector<int>{4, 5, 6, 7}));
}

TEST_F(MainMenuTest, TappingALockedRecipeSaysNoAndChangesNothingElse) {
    Open();
    menu->UI_Update(UI_MainMenu_Enum::Recipe_Selction_Menu);
    // Kept from before the tap, so that "nothing else changed" is compared with the real state and
    // not with a fixed list.
    const auto locks = Shown("Lock");
    const auto glows = Shown("Glow");
    // Drops the sounds made so far, so that the tap's single sound can be compared with the whole
    // list.
    world.Service<engine::AudioSystem>().ClearEvents();

    menu->Recipe_Selected(Recipe::Pizza_Fajita);
    EXPECT_EQ(Plays(), std::vector<std::string>{"OneShot MainMenu_Canvas no"});
    EXPECT_TRUE(menu->Warning->gameObject->activeSelf());
    EXPECT_EQ(ShownPanels(), std::vector<int>{2});
    EXPECT_EQ(Shown("Lock"), locks);
    EXPECT_EQ(Shown("Glow"), glows);
    EXPECT_EQ(menu->Fresh_recipe, Recipe::Coffee);

    menu->Recipe_Selected(Recipe::Coffee);
    // The refused tap's sound is still in the list, so only the latest entry is looked at.
    EXPECT_EQ(Plays().back(), "OneShot MainMenu_Canvas tap");
    EXPECT_EQ(ShownPanels(), std::vector<int>{3});
    EXPECT_EQ(Shown("Ingredients"), std::vector<int>{0});
}

TEST_F(MainMenuTest, StoredMusicOffStartsSilentAndTheFirstPressTurnsItOn) {
    // Stored before Open(), because the setting has to be there when the menu starts.
    engine::PlayerPrefs::SetString(PrefKeys::BG_Sound_Pref, PrefKeys::Sound_OFF);
    Open();
    EXPECT_FALSE(music->enabled());
    EXPECT_TRUE(menu->Sound_OFF->gameObject->activeSelf());
    EXPECT_FALSE(menu->Sound_ON->gameObject->activeSelf());

    // A press changes the source, the stored setting and the icon together, so the next start
    // would find the state the player left.
    menu->Sound_Button();
    EXPECT_TRUE(music->enabled());
    EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKeys::BG_Sound_Pref), PrefKeys::Sound_ON);
    EXPECT_TRUE(menu->Sound_ON->gameObject->activeSelf());
    menu->Sound_Button();
    EXPECT_FALSE(music->enabled());
    EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKeys::BG_Sound_Pref), PrefKeys::Sound_OFF);
}

// The fill is rounded to thousandths, which are tenths of a percent, and a whole percent is
// written without a decimal: 0.80333 becomes 803 and reads 80.3, while 0.25 becomes 250 and reads
// 25.
TEST_F(MainMenuTest, LoadingTextReadsThePercentOfTheBar) {
    const struct {
        float fill;
        const char* text;
    } cases[] = {{0.0f, "Loading : 0 %"},
                 {0.25f, "Loading : 25 %"},
                 {0.0125f, "Loading : 1.2 %"},  // 12.5 thousandths go to the even 12
                 {0.80333f, "Loading : 80.3 %"}};
    for (const auto& c : cases)
        EXPECT_EQ(UI_Handler_MainMenu::Loading_Text(c.fill), c.text) << c.fill;
}

// Start to the kitchen: the chosen recipe's level is stored before the load, the bar's text
// starts at 0 % and stops short of 100 %, and the first coffee ends in the manager's lines.
TEST_F(MainMenuTest, StartingARecipeLoadsItsLevelBehindTheBar) {
    Open();
    // Stands in for the menu's own mapping. With 100 for recipe 0, the level stored in
    // currentLevel cannot be confused with Level_ID, which keeps the recipe's number.
    menu->Level_Of_Recipe = [](Recipe r) { return 100 + static_cast<int>(r); };
    menu->Recipe_Selected(Recipe::Coffee);
    menu->Show_Recipe_Ingredients_Start_Recipe();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::currentLevel), 100);
    EXPECT_EQ(StaticVariables_Cooking::Level_ID, 0);
    EXPECT_EQ(ShownPanels(), std::vector<int>{4});

    std::vector<std::string> texts;
    // Ends when the dialog panel is the only one on, or after 720 frames, so a load that gets
    // stuck fails the checks below and does not hang the run.
    for (int frame = 0; frame < 60 * 12 && ShownPanels() != std::vector<int>{5}; ++frame) {
        // Read before the frame is run, so the first entry is the text the start itself left
        // there. Repeats are dropped and only changes are kept.
        const std::string& t = menu->Loading_Progress_text->text;
        if (texts.empty() || texts.back() != t)
            texts.push_back(t);
        world.RunFrames(1);
    }
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "Loading : 0 %");
    EXPECT_TRUE(std::none_of(texts.begin(), texts.end(),
                             [](const std::string& t) { return t.find("100") != t.npos; }));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(),
              UI_Handler_MainMenu::kGameplaySceneName);
    EXPECT_EQ(ShownPanels(), std::vector<int>{5}) << "the manager's dialog";
    EXPECT_FALSE(menu->BG->activeSelf());
    EXPECT_FALSE(menu->Is_MainMenu_First_Time);
}

// Tap to continue cooks the recipe that glows: the last one unlocked.
TEST_F(MainMenuTest, ContinueCooksTheRecipeToCookNext) {
    engine::PlayerPrefs::SetInt(PrefKeys::Level_Id_String_Pref, 2);
    Open();
    menu->HomePanel_TabToContinue();
    // The menu's own mapping is in use here: recipe 2 is level 14, while Level_ID stays 2.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::currentLevel), 14);
    EXPECT_EQ(StaticVariables_Cooking::Level_ID, 2);
    EXPECT_EQ(ShownPanels(), std::vector<int>{4});
}

TEST_F(MainMenuTest, TheFourthManagerLineTurnsTheLedViewOnBeforeItIsTyped) {
    Open();
    // The kitchen is put beside the menu without a scene load, since the dialog needs only the hub
    // and its LED camera.
    BuildKitchen();
    world.RunFrames(1);
    menu->UI_Update(UI_MainMenu_Enum::Manager_Dialog_Panel);
    for (int line = 0; line < 4; ++line) {
        // The checks right after this call run before any frame does, so they see the state in
        // which typing begins. The 60 frames that follow are enough for the longest of these
        // lines.
        menu->Show_Next_Dialog();
        EXPECT_EQ(ledCam->activeSelf(), line == 3) << "line " << line;
        EXPECT_TRUE(typing->isPlaying());
        EXPECT_FALSE(menu->Next_Dialog_Button->activeSelf()) << "hidden while typing";
        world.RunFrames(60);
        EXPECT_EQ(menu->Dialog_Text->text, menu->Manager_Dialogs[static_cast<size_t>(line)]);
        EXPECT_TRUE(menu->Next_Dialog_Button->activeSelf());
        EXPECT_FALSE(typing->isPlaying());
    }
    // The last Next: the view back to the kitchen and the menu off.
    menu->Show_Next_Dialog();
    EXPECT_FALSE(ledCam->activeSelf());
    EXPECT_TRUE(StaticVariables_Cooking::Is_Game_Start);
    // Back at 0, so a later showing of the dialog would begin with its first line.
    EXPECT_EQ(menu->Dialog_Counter, 0);
    EXPECT_FALSE(canvas->activeSelf());
}

TEST_F(MainMenuTest, ADeliveredRecipeOpensTheNextInTheFileAndOnTheCards) {
    Open();
    // A static call, made without naming the menu, yet it has to reach the open menu's cards as
    // well as the file.
    UI_Handler_MainMenu::Recipe_Delivered(Recipe::Coffee);
    EXPECT_EQ(UnlockedInFile(), (std::vector<int>{0, 1}));
    EXPECT_EQ(menu->Fresh_recipe, Recipe::Strawberry_Shake);
    menu->UI_Update(UI_MainMenu_Enum::Recipe_Selction_Menu);
    EXPECT_EQ(Shown("Lock"), (std::vector<int>{2, 3, 4, 5, 6, 7}));
    // The glow has moved on: recipe 0 is still unlocked but no longer the one to cook next.
    EXPECT_EQ(Shown("Glow"), std::vector<int>{1});

    // Serving a recipe again writes nothing new.
    const std::string before = FileText();
    UI_Handler_MainMenu::Recipe_Delivered(Recipe::Coffee);
    EXPECT_EQ(FileText(), before);
}

// Played straight into a level (no menu this run), the file is opened, changed and saved; one
// that does not read back as a table is left for the menu to keep aside.
TEST_F(MainMenuTest, ADeliveredRecipeIsSavedWithoutAMenu) {
    // No menu was opened, so there is no file yet and the call has to make one. Recipe 0 is open
    // from the start and the delivery opens only the recipe after Scrambled_Egg, number 3, so 1
    // stays locked.
    UI_Handler_MainMenu::Recipe_Delivered(Recipe::Scrambled_Egg);
    EXPECT_EQ(UnlockedInFile(), (std::vector<int>{0, 3}));
    // The earlier result has to survive: 1 is added to what the file already holds, and 3 stays
    // open.
    UI_Handler_MainMenu::Recipe_Delivered(Recipe::Coffee);
    EXPECT_EQ(UnlockedInFile(), (std::vector<int>{0, 1, 3}));

    // The closing brace is left out, so the text cannot be read as a table. The stream is a
    // temporary that closes at the end of this statement, so the text is on disk before the next
    // call opens the file.
    std::ofstream(folder / kFile, std::ios::binary) << "{\"All_Recipes_InOrder\":[0,0]";
    UI_Handler_MainMenu::Recipe_Delivered(Recipe::Strawberry_Shake);
    EXPECT_EQ(FileText(), "{\"All_Recipes_InOrder\":[0,0]");
}

}  // namespace
}  // namespace game
