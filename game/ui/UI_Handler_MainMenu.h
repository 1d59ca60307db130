// UI_Handler_MainMenu: the cooking mode's menu, one canvas for the whole run.
//
// Panels: home (tap to continue, sound toggle, rate-us, more apps), the recipe cards in a
// scroll view (locked ones under a padlock, the recipe to cook next glowing), one ingredients
// view per recipe with the start button, the loading bar, and the kitchen manager's lines,
// typed one character a frame over the kitchen the first time the player gets there.
//
// The menu keeps its object across scene loads once it loads the kitchen itself (a story level
// started from the menu scene leaves it behind); a copy that wakes while it is shown destroys
// itself, and a new menu scene's menu takes the place of one left switched off.
// It reads the recipe lock table at its first frame (writing it on a first run), so the file
// exists from the game's first start. Starting a recipe stores that recipe's kitchen level
// under "currentLevel", which is what the gameplay scene builds. A kitchen level delivered
// opens the next recipe (Recipe_Delivered).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/EventList.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/World.h"
#include "game/recipes/Recipe.h"
#include "game/ui/Menus.h"
#include "game/ui/Recipe_Data.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class DataManager;
class RecipesSavedData;
enum class All_UI_Sounds : int;

class UI_Handler_MainMenu final : public engine::Behaviour {
public:
    bool Is_MainMenu_First_Time = true;  // until the first loading of the kitchen is done
    RecipesSavedData* _RecipesSavedData = nullptr;
    DataManager* _DataManager = nullptr;
    UI_MainMenu_Enum Set_UI = UI_MainMenu_Enum::MianMenu;  // the panel shown at the start
    Recipe_Data Current_Recipe;                            // the recipe whose ingredients are shown
    std::vector<Menus> UI_Panels;
    std::vector<Recipe_Data> All_Recipes;  // the cards, in the scene's order
    engine::Text* Warning = nullptr;       // flashed when a locked recipe is tapped
    engine::GameObject* BG = nullptr;      // hidden only while the manager talks
    engine::Text* Dialog_Text = nullptr;   // its object carries the typing sound's source
    engine::GameObject* Next_Dialog_Button = nullptr;
    int Dialog_Counter = 0;
    std::vector<std::string> Manager_Dialogs;
    engine::Image* Loading_Bar = nullptr;
    engine::Text* Loading_Progress_text = nullptr;
    engine::Image* Sound_ON = nullptr;
    engine::Image* Sound_OFF = nullptr;
    engine::GameObject* Next_Button_Recipe_Detail = nullptr;
    Recipe Fresh_recipe = Recipe::Coffee;  // the recipe to cook next
    Recipe LastSelected_recipe = Recipe::Coffee;
    engine::RectTransform* contentPanel = nullptr;  // the scroll view's content
    bool Music_State = true;                        // what the next sound press applies
    bool One_Time = true;                           // the stored sound state is still unread
    bool destroying = false;
    static inline bool IsPersistent = true;

    // The level index that cooks a recipe (content sets it from its level table); unset, the
    // kitchen's pre-placed roots in recipe order from index 12.
    std::function<int(Recipe)> Level_Of_Recipe;
    // Raised by the rate-us and more-apps buttons, for the store links to hook.
    engine::EventList On_RateUs;
    engine::EventList On_MoreApps;

    static constexpr const char* kGameplaySceneName = "Gameplay_2";
    static constexpr const char* kLedObjective =
        "Interact with the LED, and see the coffee recipe.";

    UI_Handler_MainMenu();

    // The surviving menu, or nullptr.
    static UI_Handler_MainMenu* Instance() { return _Instance.get(); }

    // Registers the menu (a copy of a shown one destroys itself); time scale 1, the screen
    // kept awake, start-up keys.
    void Awake() override;
    // Each time it is switched on: the cards refreshed and the menu track.
    void OnEnable() override;
    // The lock table, the stored sound state, the first panel and the menu track.
    void Start() override;
    void OnDestroy() override;

    // Buttons.
    void HomePanel_TabToContinue();
    void HomePanel_RateUs();
    void HomePanel_MoreAppps();
    void Sound_Button();
    void Recipe_Selected(Recipe recipe);
    void Recipe_Selection_Back();
    void Recipe_Selection_Next();
    void Show_Recipe_Ingredients_Start_Recipe();
    void Show_Recipe_Ingredients_GoBack();
    void Show_Next_Dialog();
    void Deactivate_Warning();
    void GotoGamePlay();

    // Shows exactly the panel of `panel` (None: no panel); the background with all but the
    // manager's dialog.
    void UI_Update(UI_MainMenu_Enum panel);
    // Loads the lock table (a first run writes it) and picks the recipe to cook next.
    void Initialize_Data_From_File();
    // The recipe to cook next: the last unlocked one of the table.
    void Update_Data_Locally();
    // Refreshes the cards from the table: locks, the glow on the recipe to cook next, the snap.
    void Initialize_levels();
    // Shows `recipe`'s ingredients and remembers it as the recipe to start.
    void Show_Recipe_Ingredients(Recipe recipe);
    // Scrolls the recipe list so that `target` (a card) sits near its top.
    void SnapTo(engine::RectTransform* target);
    // The loading panel's bar and text while the kitchen loads, then the manager or the kitchen.
    engine::Routine Loading_Panel_Setting();
    // Types `line` one character a frame.
    engine::Routine TypeTextReal(std::string line);

    // "Loading : p %" for a bar filled `fill` (never 100: the bar stops near 0.8).
    static std::string Loading_Text(float fill);

    // A kitchen level cooking `cooked` ended in success: unlocks the recipe its record names
    // as next (R_Unlock) and saves the table, through the surviving menu when there is one.
    static void Recipe_Delivered(Recipe cooked);

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    void Play(All_UI_Sounds sound);
    bool In_Gameplay_Scene() const;
    // Stores the level that cooks `recipe` under "currentLevel".
    void Store_Level_Of(Recipe recipe);
    void Start_Loading();

    engine::RoutineHandle loading_;
    engine::RoutineHandle typing_;
    static inline engine::Ref<UI_Handler_MainMenu> _Instance;
};

}  // namespace game
