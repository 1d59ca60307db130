// The menu scene: the cooking menu's canvas, whose home panel is the front page (both ways
// in: the story and the cooking mode), and the level selection screen its story button opens:
// one tile per level in a grid, read left to right and top to bottom in the order of the day,
// each with its number and name, under its lock overlay.
//
// The canvases match the screen's height, so they are 1080 units high on every screen (one dp
// is three units, see TouchSize.h) and 1440 (4:3) to 2520 (21:9) wide. The home panel's
// widgets sit in the middle 1440; the grid stretches across the width, so its tiles widen on
// wide screens and still fit at 4:3. The level selection's canvas is drawn over the cooking
// menu, so while it shows it covers the front page and takes every touch.
#include <fmt/format.h>

#include "content/Build.h"
#include "content/LevelTable.h"
#include "content/menu/LevelNotice.h"
#include "content/menu/MenuKit.h"
#include "content/menu/RecipeMenu.h"
#include "content/scenes/SceneAudio.h"
#include "content/scenes/SceneServices.h"
#include "content/scenes/Scenes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/audio/UI_Sound_Behaviour.h"
#include "game/core/LevelSelection.h"
#include "game/core/StaticVariables.h"
#include "game/core/StaticVariables_Cooking.h"
#include "game/ui/UI_Handler_MainMenu.h"

namespace content {

namespace {

using engine::Anchor;
using engine::RectTransform;
using namespace menu_kit;

constexpr glm::vec4 kRoadButton{0.45f, 0.68f, 0.95f, 1.0f};
constexpr glm::vec4 kKitchenButton{0.35f, 0.70f, 0.55f, 1.0f};
constexpr int kColumns = 8;
constexpr int kRows = 4;
// The grid's frame in the screen: from under the title bar to above the message line.
constexpr float kGridTop = 200.0f;
constexpr float kGridBottom = 140.0f;
constexpr float kSide = 24.0f;
constexpr float kGap = 16.0f;

glm::vec4 TileColor(LevelKind kind) {
    switch (kind) {
        case LevelKind::Road:
            return kRoadButton;
        case LevelKind::Kitchen:
            return kKitchenButton;
        case LevelKind::Home:
            break;
    }
    return kButton;
}

// Puts `rect` in cell `index` of the grid's frame: each cell is an equal share of the frame,
// less half the gap on every side.
void PlaceInCell(RectTransform* rect, int index) {
    const auto col = static_cast<float>(index % kColumns);
    const auto row = static_cast<float>(index / kColumns);
    rect->SetAnchors({col / kColumns, 1.0f - (row + 1.0f) / kRows},
                     {(col + 1.0f) / kColumns, 1.0f - row / kRows});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({-kGap, -kGap});
    rect->SetAnchoredPosition({0.0f, 0.0f});
}

// A text filling the part of `parent` between the fractions `bottom` and `top` of its height.
engine::Text* Band(std::string name, RectTransform* parent, std::string text, float bottom,
                   float top, int fontSize) {
    engine::Text* t = engine::MakeText(std::move(name), parent, std::move(text),
                                       {Anchor::Stretch, {}, {}}, fontSize);
    RectTransform* r = t->rectTransform();
    r->SetAnchors({0.0f, bottom}, {1.0f, top});
    r->SetSizeDelta({-16.0f, 0.0f});
    r->SetAnchoredPosition({0.0f, 0.0f});
    return t;
}

void Managers() {
    Build::Object("StaticVariables").Add<game::StaticVariables>();
    Build::Object("StaticVariables_Cooking").Add<game::StaticVariables_Cooking>();
    Build cam = Build::Object("MenuCamera").Tag("MainCamera");
    cam.Add<engine::Camera>([](engine::Camera& c) {
        c.clearFlags = engine::CameraClear::SolidColor;
        c.backgroundColor = kBackground;
    });
    BuildMainAudio();
    BuildMusicManager(game::BG_All_Audio_Clips::MainMenu);
}

// The grid of level tiles, their lock overlays and the message line.
void LevelGrid(RectTransform* panel, game::LevelSelection& selection, LevelNotice& notice) {
    RectTransform* frame = engine::MakeRect("LevelGrid", panel, {Anchor::Stretch, {}, {}});
    frame->Stretch({kSide - kGap * 0.5f, kGridBottom}, {kSide - kGap * 0.5f, kGridTop});
    RectTransform* buttons = engine::MakeRect("LevelButtons", frame, {Anchor::Stretch, {}, {}});
    // Overlays are siblings drawn after the tiles, so a locked tile lies under its lock and a
    // touch there reaches the lock, which says why, and never the tile.
    RectTransform* locks = engine::MakeRect("LevelLocks", frame, {Anchor::Stretch, {}, {}});
    for (const LevelEntry& level : Levels()) {
        engine::Button* button = engine::MakeButton(fmt::format("Level{}Button", level.index),
                                                    buttons, "", {Anchor::Stretch, {}, {}});
        RectTransform* tile = button->gameObject->GetComponent<RectTransform>();
        PlaceInCell(tile, level.index);
        button->gameObject->GetComponent<engine::Image>()->color = TileColor(level.kind);
        // The builder's centred label is replaced by the number and the name.
        engine::Text* number = button->gameObject->GetComponentInChildren<engine::Text>();
        number->text = fmt::format("<b>{}</b>", level.index + 1);
        number->fontSize = 56;
        number->alignment = engine::TextAnchor::UpperLeft;
        number->gameObject->name = "Number";
        RectTransform* n = number->rectTransform();
        n->SetAnchors({0.0f, 0.5f}, {1.0f, 1.0f});
        n->SetSizeDelta({-24.0f, -12.0f});
        n->SetAnchoredPosition({0.0f, 0.0f});
        engine::Text* name = Band("Name", tile, std::string(level.name), 0.04f, 0.55f, 36);
        name->color = number->color;
        if (level.available) {
            Bind(button->onClick, &selection, &game::LevelSelection::startLevel, level.index);
            Bind(button->onClick, &selection, &game::LevelSelection::loadScene, kGameplayScene);
        } else {
            Bind(button->onClick, &notice, &LevelNotice::ShowUnavailable, level.index);
        }

        engine::Button* lock = engine::MakeButton(fmt::format("Lock{}", level.index), locks, "",
                                                  {Anchor::Stretch, {}, {}});
        RectTransform* cover = lock->gameObject->GetComponent<RectTransform>();
        PlaceInCell(cover, level.index);
        lock->gameObject->GetComponent<engine::Image>()->color = kLockShade;
        Padlock(cover);
        Bind(lock->onClick, &notice, &LevelNotice::ShowLocked, level.index);
        selection._levelLocks.push_back(lock->gameObject);
    }
}

}  // namespace

void BuildMenuScene() {
    Managers();
    const RecipeMenu cooking = BuildRecipeMenu();
    engine::Canvas* canvas = engine::MakeCanvas("LevelSelection_Canvas", 20);
    canvas->matchWidthOrHeight = 1.0f;
    RectTransform* root = engine::RootOf(canvas);

    engine::Image* screen = engine::MakePanel("LevelSelectionPanel", root, kBackground);
    RectTransform* s = screen->rectTransform();
    engine::MakeText("Title", s, "Choose a level", {Anchor::Top, {0, -24}, {900, 156}}, 64);
    engine::Text* message =
        engine::MakeText("Message", s, "", {Anchor::Bottom, {0, 24}, {1392, 100}}, 40);
    engine::Button* back =
        engine::MakeButton("BackButton", s, "Back", {Anchor::TopLeft, {24, -24}, {260, 156}});
    Style(back, kQuietButton, 48);

    engine::Image* loading = engine::MakePanel("LoadingPanel", root, {0.02f, 0.02f, 0.05f, 1.0f});
    engine::MakeText("LoadingText", loading->rectTransform(), "Loading...",
                     {Anchor::Center, {0, 0}, {800, 100}}, 56);

    auto* selection = screen->gameObject->AddComponent<game::LevelSelection>();
    selection->loadingPanel = loading->gameObject;
    auto* notice = screen->gameObject->AddComponent<LevelNotice>();
    notice->message = message;
    LevelGrid(s, *selection, *notice);

    game::UI_Sound_Behaviour* taps = AddUiSounds(canvas->gameObject);
    Bind(cooking.storyButton->onClick, cooking.canvas->GetComponent<game::UI_Sound_Behaviour>(),
         &game::UI_Sound_Behaviour::Play_Tap);
    Bind(back->onClick, taps, &game::UI_Sound_Behaviour::Play_Tap);
    // The cooking canvas can outlive this scene; the screen it opens cannot.
    engine::Ref<engine::GameObject> selectionScreen = screen->gameObject;
    cooking.storyButton->onClick.AddConfigured([selectionScreen] {
        if (selectionScreen)
            selectionScreen->SetActive(true);
    });
    engine::GameObject* selectionPanel = screen->gameObject;
    // On the desktop Quit ends the program once this frame is done.
    cooking.quitButton->onClick.AddConfigured([] {
        engine::Log("MENU: quit");
        engine::World::Get().RequestQuit();
    });
    back->onClick.AddConfigured([selectionPanel, notice] {
        notice->Clear();
        selectionPanel->SetActive(false);
    });
    selectionPanel->SetActive(false);
    loading->gameObject->SetActive(false);
    BuildMenuServices(cooking.homePanel->GetComponent<RectTransform>());
}

}  // namespace content
