/*
 * Builds the cooking menu's canvas in code: home, recipe list, ingredients, loading bar and the
 * manager's dialog, all tied to one UI_Handler_MainMenu on the canvas object. BuildRecipeMenu
 * makes the handler first, then the empty panels, then fills each through its own builder, which
 * binds buttons to the handler and stores in it the objects it works with. The recipe list must be
 * built before the ingredients, because the first adds the entries of All_Recipes that the second
 * completes. The story and quit buttons get no action here and are returned for the caller.
 */
#include "content/menu/RecipeMenu.h"

#include <string>

#include <fmt/format.h>

#include "content/Build.h"
#include "content/LevelTable.h"
#include "content/audio/SoundBank.h"
#include "content/menu/MenuKit.h"
#include "content/menu/RecipeCards.h"
#include "content/menu/WarningFlash.h"
#include "content/scenes/SceneAudio.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/audio/UI_Sound_Behaviour.h"
#include "game/save/DataManager.h"
#include "game/save/RecipesSavedData.h"
#include "game/ui/UI_Handler_MainMenu.h"

namespace content {

namespace {

using engine::Anchor;
using engine::RectTransform;
using game::UI_Handler_MainMenu;
using game::UI_MainMenu_Enum;
using namespace menu_kit;

constexpr glm::vec4 kCard{0.97f, 0.94f, 0.88f, 1.0f};
// A locked card is greyed enough to read as shut, its words still readable through it.
constexpr glm::vec4 kCardShade{0.0f, 0.0f, 0.0f, 0.3f};
constexpr glm::vec4 kWarning{1.0f, 0.78f, 0.72f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.84f, 0.40f, 1.0f};
constexpr glm::vec4 kDialogBox{0.10f, 0.12f, 0.18f, 1.0f};
constexpr glm::vec4 kSkin{0.93f, 0.76f, 0.62f, 1.0f};

// The recipe list: three cards a row, each row a step down from the content's top.
constexpr int kColumns = 3;
constexpr float kFirstRowTop = 60.0f;
constexpr float kCardHeight = 380.0f;
// Card height plus a gap of 40, so rows start at 60, 480 and 900. A change to kCardHeight needs
// the same change here to keep the gap.
constexpr float kRowPitch = 420.0f;
constexpr float kCardGap = 40.0f;
// Less than half of the 40 gap, so the rims of two neighbouring cards still leave 12 between them.
constexpr float kGlowRim = 14.0f;

// A text filling the band of `parent` between the fractions `bottom` and `top` of its height,
// `inset` in from both sides.
engine::Text* Band(std::string name, RectTransform* parent, std::string text, float bottom,
                   float top, int fontSize, float inset = 16.0f) {
    engine::Text* t = engine::MakeText(std::move(name), parent, std::move(text),
                                       {Anchor::Stretch, {}, {}}, fontSize);
    RectTransform* r = t->rectTransform();
    r->SetAnchors({0.0f, bottom}, {1.0f, top});
    // With stretched anchors the size delta is added to the anchored span: the default inset of 16
    // makes the text 32 narrower than its parent, and the zero height keeps the band exactly
    // between its fractions.
    r->SetSizeDelta({-2.0f * inset, 0.0f});
    r->SetAnchoredPosition({0.0f, 0.0f});
    return t;
}

engine::Button* MakeStyledButton(std::string name, RectTransform* parent, std::string label,
                                 const engine::UiPlace& place, const glm::vec4& color,
                                 int fontSize) {
    engine::Button* b = engine::MakeButton(std::move(name), parent, std::move(label), place);
    Style(b, color, fontSize);
    return b;
}

// A dish in its cup, glass or plate: two rings, seen from above.
void Dish(RectTransform* parent, const RecipeCard& card, const engine::UiPlace& place) {
    engine::Image* vessel = engine::MakeImage("Picture", parent, place, card.vessel, "Circle");
    vessel->raycastTarget = false;
    engine::Image* food = engine::MakeImage("Dish", vessel->rectTransform(),
                                            {Anchor::Stretch, {}, {}}, card.dish, "Circle");
    // The negative delta shrinks the stretched food inside the vessel: a picture 180 across has
    // food 126 across, leaving a rim of 27 all round.
    food->rectTransform()->SetSizeDelta(-place.size * 0.3f);
    food->raycastTarget = false;
}

// One side of the home panel: a heading, what it is, and its buttons below.
RectTransform* HomeCard(const char* name, RectTransform* home, float x, const char* heading,
                        const char* about) {
    // The card's height of 450 is shared with the caller's buttons: the texts end 245 below its
    // top, and a button 150 high standing 30 above its bottom starts at 270.
    engine::Image* card =
        engine::MakeImage(name, home, {Anchor::Top, {x, -320}, {640, 450}}, kCardBack);
    card->raycastTarget = false;
    RectTransform* c = card->rectTransform();
    engine::MakeText("Heading", c, fmt::format("<b>{}</b>", heading),
                     {Anchor::Top, {0, -20}, {600, 90}}, 64);
    engine::MakeText("About", c, about, {Anchor::Top, {0, -115}, {580, 130}}, 36);
    return c;
}

// The root rects of the five screens. BuildRecipeMenu makes them all before any is filled, so each
// builder gets only its own.
struct Panels {
    RectTransform* home = nullptr;
    RectTransform* selection = nullptr;
    RectTransform* ingredients = nullptr;
    RectTransform* loading = nullptr;
    RectTransform* dialog = nullptr;
};

void BuildHome(RectTransform* home, UI_Handler_MainMenu& menu, RecipeMenu& out) {
    engine::MakeText("Title", home, "<b>Dayshift</b>", {Anchor::Top, {0, -70}, {800, 160}}, 120);
    engine::MakeText("Subtitle", home,
                     "A working mother's day, from the first alarm to the last coffee.",
                     {Anchor::Top, {0, -230}, {1400, 70}}, 40);

    RectTransform* story = HomeCard("StoryCard", home, -340, "Story",
                                    "Live her working day at home, on the road and at the hotel.");
    out.storyButton = MakeStyledButton("PlayButton", story, "Play the story",
                                       {Anchor::Bottom, {0, 30}, {560, 150}}, kButton, 48);

    RectTransform* cooking = HomeCard("CookingCard", home, 340, "Cooking",
                                      "Cook the hotel kitchen's recipes, one dish at a time.");
    engine::Button* recipes =
        MakeStyledButton("RecipesButton", cooking, "Recipes",
                         {Anchor::Bottom, {-145, 30}, {270, 150}}, kCookButton, 48);
    // This button switches panels directly instead of calling a handler method, so it plays the
    // tap sound itself; the sound component must sit on the menu's object. The lambda keeps a
    // pointer to the handler, which lives on the same canvas as the button.
    recipes->onClick.AddConfigured([m = &menu] {
        m->gameObject->GetComponent<game::UI_Sound_Behaviour>()->Play_Tap();
        m->UI_Update(UI_MainMenu_Enum::Recipe_Selction_Menu);
    });
    engine::Button* resume =
        MakeStyledButton("ContinueButton", cooking, "Tap to continue",
                         {Anchor::Bottom, {145, 30}, {270, 150}}, kQuietButton, 40);
    Bind(resume->onClick, &menu, &UI_Handler_MainMenu::HomePanel_TabToContinue);

    engine::Button* rate =
        MakeStyledButton("HomeRateUsButton", home, "Rate us",
                         {Anchor::Bottom, {-320, 40}, {280, 150}}, kQuietButton, 44);
    Bind(rate->onClick, &menu, &UI_Handler_MainMenu::HomePanel_RateUs);
    out.quitButton = MakeStyledButton("QuitButton", home, "Quit",
                                      {Anchor::Bottom, {0, 40}, {280, 150}}, kQuietButton, 48);
    engine::Button* more =
        MakeStyledButton("HomeMoreAppsButton", home, "More apps",
                         {Anchor::Bottom, {320, 40}, {280, 150}}, kQuietButton, 44);
    Bind(more->onClick, &menu, &UI_Handler_MainMenu::HomePanel_MoreAppps);

    // The music switch: two faces, one shown at a time.
    engine::Button* sound =
        engine::MakeButton("SoundButton", home, "", {Anchor::TopRight, {-24, -24}, {260, 150}});
    // The button's own image serves as the tap area only, so it is made invisible and the faces
    // supply the look.
    sound->gameObject->GetComponent<engine::Image>()->color = glm::vec4(0.0f);
    RectTransform* s = sound->gameObject->GetComponent<RectTransform>();
    // Each row pairs a face with the address of the handler field that receives its image, so one
    // loop fills both Sound_ON and Sound_OFF.
    const struct {
        const char* name;
        const char* label;
        glm::vec4 color;
        engine::Image** field;
    } faces[] = {{"Sound_ON", "Music: on", kCookButton, &menu.Sound_ON},
                 {"Sound_OFF", "Music: off", kQuietButton, &menu.Sound_OFF}};
    for (const auto& face : faces) {
        engine::Image* image =
            engine::MakeImage(face.name, s, {Anchor::Stretch, {}, {}}, face.color);
        // The faces cover the whole button, so they must let the touch through to it.
        image->raycastTarget = false;
        engine::Text* label = engine::MakeText("Label", image->rectTransform(), face.label,
                                               {Anchor::Stretch, {}, {}}, 44);
        label->color = kDarkText;
        *face.field = image;
    }
    Bind(sound->onClick, &menu, &UI_Handler_MainMenu::Sound_Button);
}

void BuildSelection(RectTransform* panel, UI_Handler_MainMenu& menu) {
    engine::MakeText("Title", panel, "Choose a recipe", {Anchor::Top, {0, -24}, {900, 156}}, 64);
    engine::Button* back =
        MakeStyledButton("RecipesBackButton", panel, "Back",
                         {Anchor::TopLeft, {24, -24}, {260, 156}}, kQuietButton, 48);
    Bind(back->onClick, &menu, &UI_Handler_MainMenu::Recipe_Selection_Back);

    // Adding kColumns - 1 rounds up: 8 cards in 3 columns give (8 + 2) / 3 = 3 rows, and the
    // content is 60 + 3 * 420 = 1320 high, with a gap of 40 left under the last row.
    const int rows = (static_cast<int>(RecipeCards().size()) + kColumns - 1) / kColumns;
    const float contentHeight = kFirstRowTop + rows * kRowPitch;
    engine::ScrollRect* list =
        engine::MakeScrollView("RecipeList", panel, {Anchor::Stretch, {}, {}}, contentHeight);
    list->gameObject->GetComponent<engine::Image>()->color = glm::vec4(0.0f, 0.0f, 0.0f, 0.15f);
    // The margins keep the list clear of the title and back button, which end 180 below the
    // panel's top, and of the warning, which ends 124 above its bottom.
    list->gameObject->GetComponent<RectTransform>()->Stretch({24, 140}, {24, 200});
    // The content's place is counted from the viewport's top, where the snap puts a card.
    list->viewport->SetPivot({0.5f, 1.0f});
    RectTransform* content = list->content;
    menu.contentPanel = content;

    int k = 0;
    for (const RecipeCard& card : RecipeCards()) {
        const auto col = static_cast<float>(k % kColumns);
        // The integer division gives the row: card 4 sits in column 1 of row 1, at 60 + 420 = 480
        // from the content's top.
        const float top = kFirstRowTop + static_cast<float>(k / kColumns) * kRowPitch;
        const std::string name(game::RecipeName(card.recipe));
        // Anchors split the width into thirds, so cards follow the list's width while their height
        // stays fixed. `grow` enlarges the rect equally on all sides: the glow's 14 adds 28 to
        // each size and lifts the top edge by 14, and the pivot at mid-width keeps it centred
        // sideways.
        auto place = [&](RectTransform* r, float grow) {
            r->SetAnchors({col / kColumns, 1.0f}, {(col + 1.0f) / kColumns, 1.0f});
            r->SetPivot({0.5f, 1.0f});
            r->SetSizeDelta({-kCardGap + 2 * grow, kCardHeight + 2 * grow});
            r->SetAnchoredPosition({0.0f, -top + grow});
        };
        // The glow is drawn first, so it shows as a rim round the card.
        engine::Image* glow = engine::MakeImage(name + "_Glow", content, {}, kGlow);
        glow->raycastTarget = false;
        place(glow->rectTransform(), kGlowRim);
        engine::Button* button = engine::MakeButton(name + "_Card", content, "", {});
        button->gameObject->GetComponent<engine::Image>()->color = kCard;
        RectTransform* b = button->gameObject->GetComponent<RectTransform>();
        place(b, 0.0f);
        // The button's own label becomes the title, moved into a band that starts about 205 below
        // the card's top, just under the picture, which ends at 200.
        engine::Text* title = button->gameObject->GetComponentInChildren<engine::Text>();
        title->gameObject->name = "Title";
        title->text = fmt::format("<b>{}</b>", card.title);
        title->fontSize = 44;
        title->color = kDarkText;
        RectTransform* t = title->rectTransform();
        t->SetAnchors({0.0f, 0.24f}, {1.0f, 0.46f});
        t->SetSizeDelta({-24.0f, 0.0f});
        t->SetAnchoredPosition({0.0f, 0.0f});
        Band("Line", b, std::string(card.line), 0.02f, 0.25f, 36)->color = kDarkText;
        Dish(b, card, {Anchor::Top, {0, -20}, {180, 180}});
        // The lock lets taps through: a locked card answers with the warning.
        engine::Image* lock = engine::MakeImage("Lock", b, {Anchor::Stretch, {}, {}}, kCardShade);
        lock->raycastTarget = false;
        // The shade is a later child than the title, line and picture, so it dims all three, while
        // the padlock is its own child and is drawn over it.
        Padlock(lock->rectTransform(), 1.6f);
        // The recipe is bound along with the call, so one handler method serves every card.
        Bind(button->onClick, &menu, &UI_Handler_MainMenu::Recipe_Selected, card.recipe);

        // The entry links the handler to this card's objects. They are set before the push because
        // the list keeps its own copy of `data`; Recipe_Explaination follows in BuildIngredients,
        // once its view exists.
        game::Recipe_Data data(card.recipe, true, static_cast<int>(card.recipe));
        data.Lock_Image = lock->gameObject;
        data.Glow_Image = glow->gameObject;
        data.Button = button->gameObject;
        menu.All_Recipes.push_back(data);
        ++k;
    }

    engine::Text* warning =
        engine::MakeText("Warning", panel, "This recipe is locked: serve the ones before it first.",
                         {Anchor::Bottom, {0, 24}, {1392, 100}}, 40);
    warning->color = kWarning;
    // The flash component gets the handler before the object is switched off; the warning then
    // stays unseen until something activates it.
    warning->gameObject->AddComponent<WarningFlash>()->menu = &menu;
    warning->gameObject->SetActive(false);
    menu.Warning = warning;
}

void BuildIngredients(RectTransform* panel, UI_Handler_MainMenu& menu) {
    // Views are paired with entries by position, not by recipe: this loop must visit the cards in
    // the same order as BuildSelection, with none left out, or a recipe would show another one's
    // ingredients. The entries must already exist when they are indexed here.
    std::size_t k = 0;
    for (const RecipeCard& card : RecipeCards()) {
        RectTransform* view =
            engine::MakeRect(fmt::format("Ingredients_{}", game::RecipeName(card.recipe)), panel,
                             {Anchor::Stretch, {}, {}});
        engine::MakeText("Title", view, fmt::format("<b>{}</b>", card.title),
                         {Anchor::Top, {0, -40}, {1300, 110}}, 72);
        engine::MakeText("Line", view, std::string(card.line), {Anchor::Top, {0, -150}, {1300, 60}},
                         40);
        Dish(view, card, {Anchor::Center, {-380, 60}, {360, 360}});
        engine::Text* heading = engine::MakeText("Heading", view, "<b>What you need</b>",
                                                 {Anchor::Center, {230, 230}, {640, 70}}, 48);
        heading->alignment = engine::TextAnchor::MiddleLeft;
        // Lines are 56 high and step down by 58. Six items, the longest list on the cards, run
        // from 160 to -130; a longer one would move on towards the buttons at the bottom.
        float y = 160.0f;
        for (std::string_view item : card.ingredients) {
            engine::Text* line = engine::MakeText("Item", view, fmt::format("- {}", item),
                                                  {Anchor::Center, {230, y}, {640, 56}}, 40);
            line->alignment = engine::TextAnchor::MiddleLeft;
            y -= 58.0f;
        }
        // All views fill the same panel and would overlap, so each starts hidden; its entry keeps
        // the object by which it can be shown.
        view->gameObject->SetActive(false);
        menu.All_Recipes[k++].Recipe_Explaination = view->gameObject;
    }
    // One pair of buttons serves every view. They hang on the panel itself, so they stay when the
    // view changes, and they are made last to lie over the views.
    engine::Button* back =
        MakeStyledButton("IngredientsBackButton", panel, "Back",
                         {Anchor::Bottom, {-300, 40}, {400, 150}}, kQuietButton, 48);
    Bind(back->onClick, &menu, &UI_Handler_MainMenu::Show_Recipe_Ingredients_GoBack);
    engine::Button* start =
        MakeStyledButton("StartButton", panel, "Start cooking",
                         {Anchor::Bottom, {300, 40}, {400, 150}}, kCookButton, 48);
    Bind(start->onClick, &menu, &UI_Handler_MainMenu::Show_Recipe_Ingredients_Start_Recipe);
    menu.Next_Button_Recipe_Detail = start->gameObject;
}

void BuildLoading(RectTransform* panel, UI_Handler_MainMenu& menu) {
    engine::MakeText("LoadingTitle", panel, "<b>Hotel kitchen</b>",
                     {Anchor::Center, {0, 160}, {1200, 120}}, 72);
    engine::Image* back = engine::MakeImage(
        "LoadingBarBack", panel, {Anchor::Center, {0, 0}, {1000, 60}}, {0.05f, 0.06f, 0.10f, 1.0f});
    engine::Image* bar =
        engine::MakeImage("LoadingBar", back->rectTransform(), {Anchor::Stretch, {}, {}}, kButton);
    // A filled image draws only the share set by its fill amount, so progress shows without
    // resizing the rect. It starts at 0, like the text below.
    bar->type = engine::ImageType::Filled;
    bar->fillMethod = engine::FillMethod::Horizontal;
    bar->SetFillAmount(0.0f);
    menu.Loading_Bar = bar;
    // The first text comes from the handler's own Loading_Text, so the wording is not repeated
    // here.
    menu.Loading_Progress_text =
        engine::MakeText("LoadingProgress", panel, UI_Handler_MainMenu::Loading_Text(0.0f),
                         {Anchor::Center, {0, -100}, {1000, 70}}, 44);
    engine::MakeText("LoadingHint", panel, "Tip: what you need next always glows.",
                     {Anchor::Center, {0, -200}, {1300, 70}}, 36);
}

// The manager at the left of the box: a chef's face under a white hat, a white jacket.
void ManagerPortrait(RectTransform* box) {
    RectTransform* p =
        engine::MakeRect("ManagerPortrait", box, {Anchor::Left, {30, 0}, {220, 280}});
    // The order is the drawing order, back to front: the hat follows the face so that it covers
    // the top of it, and the eyes and smile come last to lie on the face.
    const struct {
        const char* name;
        engine::UiPlace place;
        glm::vec4 color;
        const char* sprite;
    } parts[] = {
        {"Jacket", {Anchor::Bottom, {0, 0}, {210, 100}}, {0.95f, 0.95f, 0.97f, 1.0f}, ""},
        {"Face", {Anchor::Center, {0, 10}, {130, 140}}, kSkin, "Circle"},
        {"HatBand", {Anchor::Top, {0, -50}, {130, 40}}, {0.98f, 0.98f, 1.0f, 1.0f}, ""},
        {"HatTop", {Anchor::Top, {0, 0}, {160, 80}}, {0.98f, 0.98f, 1.0f, 1.0f}, "Circle"},
        {"EyeLeft", {Anchor::Center, {-26, 22}, {16, 18}}, {0.15f, 0.12f, 0.1f, 1.0f}, "Circle"},
        {"EyeRight", {Anchor::Center, {26, 22}, {16, 18}}, {0.15f, 0.12f, 0.1f, 1.0f}, "Circle"},
        {"Smile", {Anchor::Center, {0, -22}, {50, 10}}, {0.55f, 0.25f, 0.2f, 1.0f}, ""},
    };
    for (const auto& part : parts)
        engine::MakeImage(part.name, p, part.place, part.color, part.sprite)->raycastTarget = false;
}

void BuildDialog(RectTransform* panel, UI_Handler_MainMenu& menu) {
    engine::Image* box =
        engine::MakeImage("DialogBox", panel, {Anchor::Bottom, {0, 30}, {1380, 330}}, kDialogBox);
    RectTransform* b = box->rectTransform();
    ManagerPortrait(b);
    // Name and line run from 290 to 1080 across the 1380 wide box, between the portrait, which
    // ends at 250, and the next button, which starts at 1110.
    engine::Text* name = engine::MakeText("ManagerName", b, "<b>Grant, kitchen manager</b>",
                                          {Anchor::TopLeft, {290, -20}, {790, 60}}, 40);
    name->alignment = engine::TextAnchor::MiddleLeft;
    name->color = kGold;
    engine::Text* line =
        engine::MakeText("DialogText", b, "", {Anchor::TopLeft, {290, -90}, {790, 210}}, 40);
    line->alignment = engine::TextAnchor::UpperLeft;
    menu.Dialog_Text = line;
    // The typing sound plays on the text's own object.
    auto* typing = line->gameObject->AddComponent<engine::AudioSource>();
    // Opening the panel alone must make no sound, so the source waits to be played; looping then
    // lets one clip cover a line of any length until it is stopped.
    typing->playOnAwake = false;
    typing->loop = true;
    typing->clip = SoundClip("Typing");
    engine::Button* next = MakeStyledButton("DialogNextButton", b, "Next",
                                            {Anchor::Right, {-30, 0}, {240, 150}}, kButton, 48);
    Bind(next->onClick, &menu, &UI_Handler_MainMenu::Show_Next_Dialog);
    menu.Next_Dialog_Button = next->gameObject;
    // The lines are copied into the handler in the order they are spoken; the dialog text itself
    // is left empty by this builder.
    for (std::string_view l : ManagerLines())
        menu.Manager_Dialogs.emplace_back(l);
}

}  // namespace

RecipeMenu BuildRecipeMenu() {
    RecipeMenu out;
    engine::Canvas* canvas = engine::MakeCanvas("MainMenu_Canvas", 10);
    canvas->matchWidthOrHeight = 1.0f;
    RectTransform* root = engine::RootOf(canvas);
    engine::GameObject* object = canvas->gameObject;
    out.canvas = object;

    AddUiSounds(object);
    // The saver and the menu get the same table, so what one changes the other sees. Both sit on
    // the canvas object and live as long as the handler that points to them.
    auto* table = object->AddComponent<game::RecipesSavedData>();
    auto* saver = object->AddComponent<game::DataManager>();
    saver->data = table;
    auto* menu = object->AddComponent<UI_Handler_MainMenu>();
    out.menu = menu;
    menu->_RecipesSavedData = table;
    menu->_DataManager = saver;
    // The starting panel; the loop at the end compares every panel with this value, so it must be
    // set before that.
    menu->Set_UI = UI_MainMenu_Enum::MianMenu;
    // Gives the index of the first level in the table that has this recipe. Without one it counts
    // on from kFirstPrePlaced, so a recipe of value 2 gives kFirstPrePlaced + 2. It captures
    // nothing, so it can be called long after this function returns.
    menu->Level_Of_Recipe = [](game::Recipe recipe) {
        for (const LevelEntry& level : Levels())
            if (level.recipe == recipe)
                return level.index;
        return kFirstPrePlaced + static_cast<int>(recipe);
    };

    // Made first so that it lies behind the panels, and left out of UI_Panels so that the loop
    // below does not switch it off.
    menu->BG = engine::MakePanel("Background", root, kBackground)->gameObject;
    // The panels are siblings and are drawn in the order they are made, which puts the dialog,
    // made last, over the others.
    Panels p;
    p.home = engine::MakeRect("HomePanel", root, {Anchor::Stretch, {}, {}});
    p.selection = engine::MakeRect("RecipeSelectionPanel", root, {Anchor::Stretch, {}, {}});
    p.ingredients = engine::MakeRect("RecipeIngredientsPanel", root, {Anchor::Stretch, {}, {}});
    p.loading = engine::MakeRect("RecipeLoadingPanel", root, {Anchor::Stretch, {}, {}});
    // Over the kitchen the dialog dims the view a little and keeps touches for itself.
    engine::Image* dialog =
        engine::MakePanel("ManagerDialogPanel", root, {0.0f, 0.0f, 0.0f, 0.25f});
    p.dialog = dialog->rectTransform();
    out.homePanel = p.home->gameObject;

    BuildHome(p.home, *menu, out);
    BuildSelection(p.selection, *menu);
    BuildIngredients(p.ingredients, *menu);
    BuildLoading(p.loading, *menu);
    BuildDialog(p.dialog, *menu);

    // Ties each menu state to its panel. A new panel needs an entry here too, or the loop below
    // would leave it showing over the home panel.
    menu->UI_Panels = {{UI_MainMenu_Enum::MianMenu, p.home->gameObject},
                       {UI_MainMenu_Enum::Recipe_Selction_Menu, p.selection->gameObject},
                       {UI_MainMenu_Enum::Recipe_Explaination_Menu, p.ingredients->gameObject},
                       {UI_MainMenu_Enum::LoadingScreen, p.loading->gameObject},
                       {UI_MainMenu_Enum::Manager_Dialog_Panel, p.dialog->gameObject}};
    // Only the panel that matches Set_UI stays on, here the home panel; the other four are
    // switched off with their contents already built and bound.
    for (const game::Menus& panel : menu->UI_Panels)
        panel.Menu_Obj->SetActive(panel.Menu_Type == menu->Set_UI);
    return out;
}

}  // namespace content
