/*
 * Runs the main menu, from the recipe cards to the loading of the kitchen scene and the manager's
 * dialog at the first coffee. The lock table decides which cards are open. Choosing a card fills
 * Fresh_recipe and Current_Recipe, and starting it stores a level in the prefs and runs the
 * loading routine. That routine runs on the menu's own object and goes on after the scene change,
 * then either opens the dialog or switches the menu off. When a dish is delivered, the recipe
 * after it is opened through the live menu's table, or through the table's file when no menu is
 * ready.
 */
#include "game/ui/UI_Handler_MainMenu.h"

#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/BG_Music_Manager.h"
#include "game/audio/UI_Sound_Behaviour.h"
#include "game/core/PrefKeys.h"
#include "game/core/StaticVariables_Cooking.h"
#include "game/interaction/GameManager.h"
#include "game/recipes/Recipe_Manager.h"
#include "game/save/DataManager.h"
#include "game/save/RecipeLockFile.h"
#include "game/save/RecipesSavedData.h"
#include "game/ui/Objective_FewSec.h"
#include "game/ui/UI_Handler.h"
#include "platform/Device.h"

namespace game {

namespace {

using engine::PlayerPrefs;

// Fallback base for Store_Level_Of when no Level_Of_Recipe is set: a recipe whose enum value is 3
// gets level 12 + 3 = 15.
constexpr int kFirstKitchenLevel = 12;
// One fifth of the bar per second of play.
constexpr float kBarPerSecond = 1.0f / 5.0f;

// Null is skipped, so card and panel references can be passed here unchecked.
void Show(engine::GameObject* go, bool shown) {
    if (go)
        go->SetActive(shown);
}

void Music(BG_All_Audio_Clips track) {
    if (BG_Music_Manager* music = BG_Music_Manager::Instance())
        music->Update_Music(track);
}

// The kitchen's hub when the kitchen is loaded; the menu scene has none and makes none.
GameManager* Hub() {
    // The stored instance is tried first and the scene search is the fallback. The result can
    // still be null, so callers test it.
    if (GameManager* hub = GameManager::_GameManager_Instance.get())
        return hub;
    return engine::FindObjectOfType<GameManager>();
}

// Opens the recipe that follows `cooked` in `table`; true when that changed the table.
bool Unlock_After(Recipe_Lock_Table& table, Recipe cooked) {
    // Linear search that returns a pointer into the table itself, so the change to Is_Locked below
    // lands in the caller's table. The table must not grow or shrink while such a pointer is held.
    auto find = [&table](Recipe r) -> Recipe_Data_For_Saving* {
        for (auto& [recipe, record] : table)
            if (recipe == r)
                return &record;
        return nullptr;
    };
    const Recipe_Data_For_Saving* record = find(cooked);
    // Two lookups: the cooked recipe's record names its successor in R_Unlock, and that successor
    // needs a record of its own. If either is absent, nothing changes and the error is logged.
    Recipe_Data_For_Saving* next = record ? find(record->R_Unlock) : nullptr;
    if (!next) {
        engine::LogError("MENU: the lock table has no recipe after {}", RecipeName(cooked));
        return false;
    }
    // Cooking the same dish again ends here, and the false result spares the caller a needless
    // write.
    if (!next->Is_Locked)
        return false;
    next->Is_Locked = false;
    engine::Log("MENU: {} is unlocked", RecipeName(record->R_Unlock));
    return true;
}

const std::string& Lock_File() {
    return StaticVariables_Cooking::File_Name_LockUnlock_Recipes_Info;
}

// The lock table as its file holds it, or as a first start builds it when there is none yet;
// nothing when the file does not read back as a table (the menu's next start keeps it aside
// and builds a new one).
std::optional<Recipe_Lock_Table> Table_In_File() {
    if (!engine::Files::Exists(Lock_File())) {
        Recipe_Lock_Table table = RecipesSavedData::Default_Table();
        const int reached = PlayerPrefs::GetInt(PrefKeys::Level_Id_String_Pref, 0);
        // With no file yet, stored progress opens recipes up to the level reached: with 3 stored,
        // a locked recipe with ID 3 opens and one with ID 4 stays locked. Progress of 0 leaves the
        // default locks, and entries already open are not touched.
        for (auto& [recipe, record] : table)
            if (record.Is_Locked && reached != 0)
                record.Is_Locked = reached < record.Recipe_ID;
        return table;
    }
    // A failure in reading, parsing or pairing is passed down the chain, so the one check on the
    // table below covers the three steps and logs the first error met.
    auto text = engine::Files::Read(Lock_File());
    Recipe_Lock_Lists lists;
    const engine::Status read =
        text ? Read_Lock_Lists(text.value(), lists) : engine::Status::Fail(text.error());
    auto table =
        read ? Zip_Lock_Lists(lists) : engine::Result<Recipe_Lock_Table>::Fail(read.error());
    if (!table) {
        engine::LogError("MENU: no recipe is unlocked: {} is not a lock table ({})", Lock_File(),
                         table.error());
        // Returning nothing, not a default table, keeps the caller from overwriting the unreadable
        // file.
        return std::nullopt;
    }
    return table.value();
}

// Splits the table into two parallel lists. Both are filled in the same pass, so position i in one
// belongs to position i in the other, and that order has to be kept.
void Save_Table(const Recipe_Lock_Table& table) {
    Recipe_Lock_Lists lists;
    for (const auto& [recipe, record] : table) {
        lists.All_Recipes_InOrder.push_back(recipe);
        lists.LockUnlock_Recipes_InOrder.push_back(record);
    }
    if (engine::Status written = engine::Files::Write(Lock_File(), Write_Lock_Lists(lists));
        !written)
        engine::LogError("MENU: {} could not be written: {}", Lock_File(), written.error());
}

}  // namespace

// Registers the handlers under their exact method names, odd spellings included. The strings do
// not follow a rename of the method, so anything that refers to a handler by name depends on them
// staying as they are.
UI_Handler_MainMenu::UI_Handler_MainMenu() {
    Expose("HomePanel_TabToContinue", &UI_Handler_MainMenu::HomePanel_TabToContinue);
    Expose("HomePanel_RateUs", &UI_Handler_MainMenu::HomePanel_RateUs);
    Expose("HomePanel_MoreAppps", &UI_Handler_MainMenu::HomePanel_MoreAppps);
    Expose("Sound_Button", &UI_Handler_MainMenu::Sound_Button);
    Expose("Recipe_Selection_Back", &UI_Handler_MainMenu::Recipe_Selection_Back);
    Expose("Recipe_Selection_Next", &UI_Handler_MainMenu::Recipe_Selection_Next);
    Expose("Show_Recipe_Ingredients_Start_Recipe",
           &UI_Handler_MainMenu::Show_Recipe_Ingredients_Start_Recipe);
    Expose("Show_Recipe_Ingredients_GoBack", &UI_Handler_MainMenu::Show_Recipe_Ingredients_GoBack);
    Expose("Show_Next_Dialog", &UI_Handler_MainMenu::Show_Next_Dialog);
    Expose("Deactivate_Warning", &UI_Handler_MainMenu::Deactivate_Warning);
    Expose("GotoGamePlay", &UI_Handler_MainMenu::GotoGamePlay);
}

void UI_Handler_MainMenu::Awake() {
    if (engine::FindObjectsOfType<UI_Handler_MainMenu>().size() > 1) {
        // The flag makes OnEnable and Start return at once if they still run on this duplicate.
        // _Instance is left alone, so it keeps pointing at the menu that stays.
        destroying = true;
        engine::Destroy(gameObject);
        return;
    }
    // A menu left switched off in an earlier scene would only linger: this one replaces it.
    if (_Instance && _Instance.get() != this && !_Instance->gameObject->IsDestroyed())
        engine::Destroy(_Instance->gameObject);
    _Instance = this;
    engine::Time::SetTimeScale(1.0f);
    StaticVariables_Cooking::Is_Game_Start = false;
    platform::Device::Get().SetKeepAwake(true);
    StaticVariables_Cooking::Player_Prefs_Ini();
}

// Redraws the cards whenever the menu is switched on, because Recipe_Delivered can change locks
// and Fresh_recipe while it is off.
void UI_Handler_MainMenu::OnEnable() {
    if (destroying)
        return;
    Initialize_levels();
    Music(BG_All_Audio_Clips::MainMenu);
}

// The table is loaded before the first panel is shown, so a recipe list opened by Set_UI already
// has its locks. Sound_Button is called here without a press, to apply the stored music state.
void UI_Handler_MainMenu::Start() {
    if (destroying)
        return;
    Initialize_Data_From_File();
    Sound_Button();
    UI_Update(Set_UI);
    Music(BG_All_Audio_Clips::MainMenu);
}

void UI_Handler_MainMenu::OnDestroy() {
    // A replaced menu may be destroyed after its successor has registered, so the pointer is
    // cleared only by the menu it still names.
    if (_Instance.get() == this)
        _Instance = nullptr;
}

// Uses the sound component on the menu's own object; without one the tap is silent.
void UI_Handler_MainMenu::Play(All_UI_Sounds sound) {
    if (auto* taps = gameObject->GetComponent<UI_Sound_Behaviour>())
        taps->Play_Sound(sound);
}

bool UI_Handler_MainMenu::In_Gameplay_Scene() const {
    return engine::SceneManager::GetActiveScene().name() == kGameplaySceneName;
}

// Shows the entries of UI_Panels whose type matches and hides the rest, so None clears the screen
// unless an entry has that type. The background is off during the manager's dialog, and the cards
// are refreshed before the recipe list appears.
void UI_Handler_MainMenu::UI_Update(UI_MainMenu_Enum panel) {
    if (panel == UI_MainMenu_Enum::Manager_Dialog_Panel) {
        Show(BG, false);
    } else {
        Show(BG, true);
        if (panel == UI_MainMenu_Enum::Recipe_Selction_Menu)
            Initialize_levels();
    }
    for (const Menus& menu : UI_Panels)
        Show(menu.Menu_Obj, menu.Menu_Type == panel);
}

void UI_Handler_MainMenu::Initialize_Data_From_File() {
    if (!_DataManager || !_RecipesSavedData) {
        engine::LogError("MENU: the recipe lock table cannot start: {} is not set",
                         _DataManager ? "_RecipesSavedData" : "_DataManager");
        return;
    }
    // The data manager has to be given the table before the next call, and Recipe_Delivered
    // repeats this assignment before it saves.
    _DataManager->data = _RecipesSavedData;
    // Loads the file, or on a first run builds the table from the progress so far and saves it.
    _DataManager->Start_Lock_Table();
    // Reduces the stored value to 0 or 1 and writes it to both prefs, so whatever
    // Tutorial_Actiavtion_Pref held before is replaced.
    const int tutorial =
        PlayerPrefs::GetInt(PrefKeys::Tutorial_Recipe_Actiavtion_Pref, 0) != 0 ? 1 : 0;
    PlayerPrefs::SetInt(PrefKeys::Tutorial_Actiavtion_Pref, tutorial);
    PlayerPrefs::SetInt(PrefKeys::Tutorial_Recipe_Actiavtion_Pref, tutorial);
    Update_Data_Locally();
}

// Each open record overwrites the one before, so Fresh_recipe ends as the last open recipe in
// table order: open, open, locked gives the second. With none open it keeps its value.
void UI_Handler_MainMenu::Update_Data_Locally() {
    if (!_RecipesSavedData)
        return;
    for (const auto& [recipe, record] : _RecipesSavedData->Recipes_Save_Data)
        if (!record.Is_Locked)
            Fresh_recipe = recipe;
}

// Scrolls to the recipe last started, or to Fresh_recipe if none has been, then copies the saved
// locks onto the cards. A card without a saved record keeps its own flag. Just the Fresh_recipe
// card glows.
void UI_Handler_MainMenu::Initialize_levels() {
    const Recipe snapTo =
        StaticVariables_Cooking::Is_Recipe_Selected_Yet ? LastSelected_recipe : Fresh_recipe;
    for (const Recipe_Data& card : All_Recipes)
        if (card.Recipe_Type == snapTo && card.Button)
            SnapTo(card.Button->GetComponent<engine::RectTransform>());
    for (Recipe_Data& card : All_Recipes) {
        if (_RecipesSavedData)
            if (const Recipe_Data_For_Saving* saved = _RecipesSavedData->Find(card.Recipe_Type))
                card.Is_Locked = saved->Is_Locked;
        if (card.Recipe_Type == Fresh_recipe) {
            Show(card.Lock_Image, false);
            Show(card.Glow_Image, true);
        } else {
            Show(card.Lock_Image, card.Is_Locked);
            Show(card.Glow_Image, false);
        }
    }
}

void UI_Handler_MainMenu::SnapTo(engine::RectTransform* target) {
    if (!target || !contentPanel)
        return;
    // Layout is applied as it is set, so the card's place is already current.
    const float y = target->transform->localPosition().y;
    // A card at y -400 puts the content at y 340, which leaves a 60 unit margin. Nothing clamps
    // the result: a card at y -20 gives 40 - 60 - 20... that is, 20 - 60 = -40.
    contentPanel->transform->SetLocalPosition(glm::vec3(0.0f, std::fabs(y) - 60.0f, 0.0f));
}

// A locked card gives the warning and changes no selection. An open one shows its details and
// becomes Fresh_recipe, which the start button later copies to LastSelected_recipe. The other open
// cards keep their glow until Initialize_levels next redraws them.
void UI_Handler_MainMenu::Recipe_Selected(Recipe recipe) {
    for (Recipe_Data& card : All_Recipes) {
        if (card.Recipe_Type == recipe) {
            if (card.Is_Locked) {
                Play(All_UI_Sounds::TapFalse_Audio);
                // Off and on again, so the warning's own animation starts over.
                if (Warning) {
                    Warning->gameObject->SetActive(false);
                    Warning->gameObject->SetActive(true);
                }
            } else {
                Play(All_UI_Sounds::Tap_Audio);
                Show(card.Glow_Image, true);
                UI_Update(UI_MainMenu_Enum::Recipe_Explaination_Menu);
                Show_Recipe_Ingredients(recipe);
                Fresh_recipe = recipe;
            }
        } else if (card.Is_Locked) {
            Show(card.Glow_Image, false);
        }
    }
}

// Shows the one matching explanation and remembers its recipe for the start button. Current_Recipe
// takes just the type, lock and ID, not the card's objects, and stays as it was if no card
// matches.
void UI_Handler_MainMenu::Show_Recipe_Ingredients(Recipe recipe) {
    for (const Recipe_Data& card : All_Recipes) {
        Show(card.Recipe_Explaination, card.Recipe_Type == recipe);
        if (card.Recipe_Type == recipe)
            Current_Recipe = Recipe_Data(card.Recipe_Type, card.Is_Locked, card.Recipe_ID);
    }
}

// The stored level counts from zero while the log counts from one: level 15 is logged as 16.
void UI_Handler_MainMenu::Store_Level_Of(Recipe recipe) {
    const int level =
        Level_Of_Recipe ? Level_Of_Recipe(recipe) : kFirstKitchenLevel + static_cast<int>(recipe);
    PlayerPrefs::SetInt(PrefKeys::currentLevel, level);
    engine::Log("MENU: {} is cooked in level {}", RecipeName(recipe), level + 1);
}

void UI_Handler_MainMenu::Show_Recipe_Ingredients_Start_Recipe() {
    Play(All_UI_Sounds::Tap_Audio);
    StaticVariables_Cooking::Level_ID = Current_Recipe.Recipe_ID;
    if (In_Gameplay_Scene()) {
        // The recipe already being cooked needs no reload, so the menu just closes. The flag is
        // tested too because LastSelected_recipe means nothing until a recipe has been started.
        if (Fresh_recipe == LastSelected_recipe &&
            StaticVariables_Cooking::Is_Recipe_Selected_Yet) {
            Recipe_Selection_Back();
        } else {
            LastSelected_recipe = Fresh_recipe;
            Store_Level_Of(Current_Recipe.Recipe_Type);
            Start_Loading();
        }
    } else {
        // From the menu scene the chosen recipe goes straight to the kitchen: going back to
        // the home panel to tap again would read as if the start had not taken.
        LastSelected_recipe = Fresh_recipe;
        Store_Level_Of(Current_Recipe.Recipe_Type);
        Start_Loading();
    }
    // Set last, since the comparison above needs the value from before this press.
    StaticVariables_Cooking::Is_Recipe_Selected_Yet = true;
}

// Until a first load has finished, back leads to the home panel. After that the menu lies over the
// kitchen, and switching it off returns to play.
void UI_Handler_MainMenu::Recipe_Selection_Back() {
    Play(All_UI_Sounds::Tap_Audio);
    if (Is_MainMenu_First_Time)
        UI_Update(UI_MainMenu_Enum::MianMenu);
    else
        gameObject->SetActive(false);
}

void UI_Handler_MainMenu::Show_Recipe_Ingredients_GoBack() {
    Play(All_UI_Sounds::Tap_Audio);
    UI_Update(UI_MainMenu_Enum::Recipe_Selction_Menu);
}

void UI_Handler_MainMenu::Recipe_Selection_Next() {
    Play(All_UI_Sounds::Tap_Audio);
    UI_Update(UI_MainMenu_Enum::LoadingScreen);
}

void UI_Handler_MainMenu::HomePanel_TabToContinue() {
    Play(All_UI_Sounds::Tap_Audio);
    // Read before loading starts, because the loading routine clears Is_MainMenu_First_Time.
    const bool firstTime = Is_MainMenu_First_Time;
    // Continue cooks the recipe to cook next, the one that glows.
    Store_Level_Of(Fresh_recipe);
    // Level_ID comes from the saved record here, not from Current_Recipe, since no card need have
    // been opened. Without a record it keeps its earlier value.
    if (_RecipesSavedData)
        if (const Recipe_Data_For_Saving* next = _RecipesSavedData->Find(Fresh_recipe))
            StaticVariables_Cooking::Level_ID = next->Recipe_ID;
    Start_Loading();
    // Continue does not set LastSelected_recipe, so the flag is cleared and the list will scroll
    // to Fresh_recipe.
    if (firstTime)
        StaticVariables_Cooking::Is_Recipe_Selected_Yet = false;
}

// Stores no level, so the one already in the prefs stands.
void UI_Handler_MainMenu::GotoGamePlay() {
    Start_Loading();
}

void UI_Handler_MainMenu::Start_Loading() {
    // Kept from its own loading on: a level the menu did not start leaves it with its scene.
    if (IsPersistent)
        engine::DontDestroyOnLoad(gameObject);
    loading_ = StartCoroutine(Loading_Panel_Setting());
}

void UI_Handler_MainMenu::HomePanel_RateUs() {
    Play(All_UI_Sounds::Tap_Audio);
    On_RateUs.Invoke();
}

void UI_Handler_MainMenu::HomePanel_MoreAppps() {
    Play(All_UI_Sounds::Tap_Audio);
    On_MoreApps.Invoke();
}

void UI_Handler_MainMenu::Deactivate_Warning() {
    if (Warning)
        Warning->gameObject->SetActive(false);
}

// Rounds the fill to thousandths before making a percentage: 0.4567 becomes 457 thousandths and
// reads "Loading : 45.7 %", while 0.25 reads "Loading : 25 %" with no trailing zeros.
std::string UI_Handler_MainMenu::Loading_Text(float fill) {
    // Single precision and ties to even, as the bar's own arithmetic; at most seven digits.
    const float thousandths = std::nearbyint(fill * 1000.0f);
    const float percent = thousandths / 1000.0f * 100.0f;
    return fmt::format("Loading : {} %", fmt::format("{:.7g}", percent));
}

// Inside the kitchen the scene is simply reloaded with no panel up. From elsewhere the bar is
// paced by time, not by real load progress: a 1.5 s wait, 1.25 s to reach 0.25, then up to 2.75 s
// to reach 0.8 at 0.2 per second. Both ways then meet at the wait for Scene_Loaded_Successfully.
engine::Routine UI_Handler_MainMenu::Loading_Panel_Setting() {
    auto grow = [this] {
        Loading_Bar->SetFillAmount(Loading_Bar->fillAmount() +
                                   engine::Time::deltaTime() * kBarPerSecond);
        Loading_Progress_text->text = Loading_Text(Loading_Bar->fillAmount());
    };
    // Checked before anything is loaded, because grow uses both objects without a test of its own.
    if (!Loading_Bar || !Loading_Progress_text) {
        engine::LogError("MENU: the loading panel stops: {} is not set",
                         Loading_Bar ? "Loading_Progress_text" : "Loading_Bar");
        co_return;
    }
    Loading_Bar->SetFillAmount(0.0f);
    Loading_Progress_text->text = Loading_Text(0.0f);
    if (In_Gameplay_Scene()) {
        engine::SceneManager::LoadScene(kGameplaySceneName);
        UI_Update(UI_MainMenu_Enum::None);
    } else {
        UI_Update(UI_MainMenu_Enum::LoadingScreen);
        Music(BG_All_Audio_Clips::Loading);
        co_await engine::wait_seconds(1.5);
        while (Loading_Bar->fillAmount() < 0.25f) {
            grow();
            co_await engine::next_frame();
        }
        auto load = engine::SceneManager::LoadSceneAsync(kGameplaySceneName);
        if (!load) {
            engine::LogError("MENU: {} cannot be loaded", kGameplaySceneName);
            co_return;
        }
        // Holds back the switch to the new scene while the bar is still filling; it is released
        // after the loop.
        load->allowSceneActivation = false;
        while (Loading_Bar->fillAmount() < 0.8f && !load->isDone) {
            grow();
            co_await engine::next_frame();
        }
        load->allowSceneActivation = true;
        co_await engine::wait_seconds(1.0);
    }
    // The panels change only once the flag is up, as the dialog's end and its fourth line look for
    // the kitchen's hub.
    while (!StaticVariables_Cooking::Scene_Loaded_Successfully)
        co_await engine::next_frame();
    // The old value is kept for the test below, since the member is cleared first. The dialog
    // therefore needs both a first load and coffee as the recipe; any other case goes straight to
    // play.
    const bool firstTime = Is_MainMenu_First_Time;
    Is_MainMenu_First_Time = false;
    if (Fresh_recipe == Recipe::Coffee && firstTime) {
        UI_Update(UI_MainMenu_Enum::Manager_Dialog_Panel);
        Show_Next_Dialog();
    } else {
        // Chosen just before switching off, so that this panel is the one up when the menu is
        // switched on again.
        UI_Update(UI_MainMenu_Enum::Recipe_Explaination_Menu);
        gameObject->SetActive(false);
    }
}

// Called by the loading routine for the first line and again for each press of the next button. It
// does not advance Dialog_Counter; TypeTextReal does that once a line is typed. With four lines,
// the fifth call finds the counter at 4 and ends the dialog: the LED camera goes off, the game is
// marked as started and the kitchen canvas goes to FPS.
void UI_Handler_MainMenu::Show_Next_Dialog() {
    Play(All_UI_Sounds::Tap_Audio);
    if (Dialog_Counter < static_cast<int>(Manager_Dialogs.size())) {
        typing_ =
            StartCoroutine(TypeTextReal(Manager_Dialogs[static_cast<std::size_t>(Dialog_Counter)]));
        return;
    }
    GameManager* hub = Hub();
    if (hub)
        hub->Show_LED_Cam(false);
    StaticVariables_Cooking::Is_Game_Start = true;
    // Back to zero so that a later dialog would begin at its first line.
    Dialog_Counter = 0;
    UI_Update(UI_MainMenu_Enum::Recipe_Explaination_Menu);
    if (hub && hub->_UI_Handler)
        hub->_UI_Handler->UI_Update(UI_Enum::FPS);
    gameObject->SetActive(false);
}

// Types one character a frame, so 60 characters take about a second at 60 frames per second. The
// line is taken by value because the routine goes on using it after its caller has returned.
engine::Routine UI_Handler_MainMenu::TypeTextReal(std::string line) {
    // The counter starts from zero, so this is the fourth line; its camera view stays until
    // Show_Next_Dialog ends the dialog.
    if (Dialog_Counter == 3) {
        if (GameManager* hub = Hub()) {
            hub->Show_LED_Cam(true);
            if (hub->_Recipe_Manager)
                hub->_Recipe_Manager->Make_LED_Screen_Glow(true);
        }
    }
    if (!Dialog_Text || !Next_Dialog_Button) {
        engine::LogError("MENU: the manager's dialog stops: {} is not set",
                         Dialog_Text ? "Next_Dialog_Button" : "Dialog_Text");
        co_return;
    }
    Dialog_Text->text.clear();
    engine::AudioSource* typing = Dialog_Text->gameObject->GetComponent<engine::AudioSource>();
    if (typing)
        typing->Play();
    for (char c : line) {
        // Hidden while typing, so a press cannot start a second line into the same text.
        Next_Dialog_Button->SetActive(false);
        Dialog_Text->text += c;
        co_await engine::next_frame();
    }
    if (typing)
        typing->Stop();
    co_await engine::wait_seconds(0.25);
    // Advanced before the button returns, so that a press asks for the next line and not this one
    // again.
    Dialog_Counter += 1;
    Next_Dialog_Button->SetActive(true);
    co_await engine::wait_seconds(0.25);
    GameManager* hub = Hub();
    if (hub && hub->_UI_Handler && hub->_UI_Handler->_Objective_FewSec)
        hub->_UI_Handler->_Objective_FewSec->Show_Objective(kLedObjective);
}

// Music_State holds what the next call will apply, the opposite of what is now in force. If the
// stored state is on, the first call applies on and leaves false behind; the next press then
// applies off and leaves true.
void UI_Handler_MainMenu::Sound_Button() {
    if (One_Time) {
        Music_State = BG_Music_Manager::Stored_Music_State();
        One_Time = false;
    } else {
        Play(All_UI_Sounds::Tap_Audio);
    }
    BG_Music_Manager::Apply_Music_State(Music_State);
    if (Sound_ON)
        Sound_ON->gameObject->SetActive(Music_State);
    if (Sound_OFF)
        Sound_OFF->gameObject->SetActive(!Music_State);
    Music_State = !Music_State;
}

// Opens the recipe after the cooked one and saves only when a lock changed. A menu lacking its
// table or data manager is treated like no menu, and the file is used instead.
void UI_Handler_MainMenu::Recipe_Delivered(Recipe cooked) {
    UI_Handler_MainMenu* menu = Instance();
    if (menu && menu->_RecipesSavedData && menu->_DataManager) {
        menu->_DataManager->data = menu->_RecipesSavedData;
        if (Unlock_After(menu->_RecipesSavedData->Recipes_Save_Data, cooked))
            menu->_DataManager->Save();
        // Runs even when nothing new was opened: choosing an older recipe had moved Fresh_recipe,
        // and this returns it to the last open one.
        menu->Update_Data_Locally();
        return;
    }
    // No menu came this way (the game started in a level): the table in its file.
    std::optional<Recipe_Lock_Table> table = Table_In_File();
    if (table && Unlock_After(*table, cooked))
        Save_Table(*table);
}

// Next_Button_Recipe_Detail is the one optional reference. Entries of a list share a name for each
// field, with no index to tell the cards apart.
void UI_Handler_MainMenu::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("_RecipesSavedData", _RecipesSavedData);
    v.Required("_DataManager", _DataManager);
    for (const Menus& menu : UI_Panels)
        v.Required("UI_Panels.Menu_Obj", menu.Menu_Obj);
    for (const Recipe_Data& card : All_Recipes) {
        v.Required("All_Recipes.Lock_Image", card.Lock_Image);
        v.Required("All_Recipes.Glow_Image", card.Glow_Image);
        v.Required("All_Recipes.Recipe_Explaination", card.Recipe_Explaination);
        v.Required("All_Recipes.Button", card.Button);
    }
    v.Required("Warning", Warning);
    v.Required("BG", BG);
    v.Required("Dialog_Text", Dialog_Text);
    v.Required("Next_Dialog_Button", Next_Dialog_Button);
    v.Required("Loading_Bar", Loading_Bar);
    v.Required("Loading_Progress_text", Loading_Progress_text);
    v.Required("Sound_ON", Sound_ON);
    v.Required("Sound_OFF", Sound_OFF);
    v.Optional("Next_Button_Recipe_Detail", Next_Button_Recipe_Detail);
    v.Required("contentPanel", contentPanel);
}

}  // namespace game
