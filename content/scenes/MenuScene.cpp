// The menu scene: a home panel with the title and a Play button, and the level selection
// screen it opens: one button per level in a grid, read left to right and top to bottom in
// the order of the day, each under its lock overlay.
#include <fmt/format.h>

#include "content/Build.h"
#include "content/LevelTable.h"
#include "content/menu/LevelNotice.h"
#include "content/scenes/SceneAudio.h"
#include "content/scenes/Scenes.h"
#include "engine/GameObject.h"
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

namespace content {

namespace {

using engine::Anchor;
using engine::RectTransform;

constexpr glm::vec4 kBackground{0.12f, 0.16f, 0.26f, 1.0f};
constexpr glm::vec4 kButton{0.96f, 0.62f, 0.22f, 1.0f};
constexpr glm::vec4 kKitchenButton{0.35f, 0.70f, 0.55f, 1.0f};
constexpr glm::vec4 kLock{0.05f, 0.05f, 0.08f, 0.82f};
constexpr int kColumns = 8;
constexpr glm::vec2 kCell{190.0f, 150.0f};
constexpr float kSpacing = 30.0f;

// Where the button of level `index` goes: centred columns, rows down from under the title.
engine::UiPlace CellPlace(int index) {
    const float width = kColumns * kCell.x + (kColumns - 1) * kSpacing;
    const auto col = static_cast<float>(index % kColumns);
    const auto row = static_cast<float>(index / kColumns);
    return {Anchor::Top,
            {-width * 0.5f + kCell.x * 0.5f + col * (kCell.x + kSpacing),
             -180.0f - row * (kCell.y + kSpacing)},
            kCell};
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

// The grid of level buttons, their lock overlays and the message line.
void LevelGrid(RectTransform* panel, game::LevelSelection& selection, LevelNotice& notice) {
    RectTransform* buttons = engine::MakeRect("LevelButtons", panel, {Anchor::Stretch, {}, {}});
    // Overlays are siblings drawn after the buttons, so a locked button lies under its lock
    // and a touch there never reaches it.
    RectTransform* locks = engine::MakeRect("LevelLocks", panel, {Anchor::Stretch, {}, {}});
    for (const LevelEntry& level : Levels()) {
        const engine::UiPlace place = CellPlace(level.index);
        const std::string label = fmt::format("{}\n{}", level.index + 1, KindName(level.kind));
        engine::Button* button =
            engine::MakeButton(fmt::format("Level{}Button", level.index), buttons, label, place);
        button->gameObject->GetComponent<engine::Image>()->color =
            level.kind == LevelKind::Kitchen ? kKitchenButton : kButton;
        if (level.available) {
            Bind(button->onClick, &selection, &game::LevelSelection::startLevel, level.index);
            Bind(button->onClick, &selection, &game::LevelSelection::loadScene, kGameplayScene);
        } else {
            Bind(button->onClick, &notice, &LevelNotice::ShowUnavailable, level.index);
        }
        engine::Image* lock =
            engine::MakeImage(fmt::format("Lock{}", level.index), locks, place, kLock);
        engine::MakeText("Padlock", lock->rectTransform(), "locked", {Anchor::Stretch, {}, {}}, 28);
        selection._levelLocks.push_back(lock->gameObject);
    }
}

}  // namespace

void BuildMenuScene() {
    Managers();
    engine::Canvas* canvas = engine::MakeCanvas("MainMenu_Canvas", 0);
    RectTransform* root = engine::RootOf(canvas);

    engine::Image* home = engine::MakePanel("HomePanel", root, kBackground);
    RectTransform* h = home->rectTransform();
    engine::MakeText("Title", h, "<b>Dayshift</b>", {Anchor::Top, {0, -200}, {1400, 200}}, 120);
    engine::MakeText("Subtitle", h,
                     "A working mother's day, from the first alarm to the last coffee.",
                     {Anchor::Top, {0, -400}, {1400, 80}}, 40);
    engine::Button* play =
        engine::MakeButton("PlayButton", h, "Play", {Anchor::Bottom, {0, 180}, {480, 160}});
    play->gameObject->GetComponent<engine::Image>()->color = kButton;

    engine::Image* screen = engine::MakePanel("LevelSelectionPanel", root, kBackground);
    RectTransform* s = screen->rectTransform();
    engine::MakeText("Title", s, "Choose a level", {Anchor::Top, {0, -40}, {1200, 110}}, 64);
    engine::Text* message =
        engine::MakeText("Message", s, "", {Anchor::Bottom, {0, 150}, {1600, 80}}, 40);
    engine::Button* back =
        engine::MakeButton("BackButton", s, "Back", {Anchor::BottomLeft, {60, 40}, {260, 110}});

    engine::Image* loading = engine::MakePanel("LoadingPanel", root, {0.02f, 0.02f, 0.05f, 1.0f});
    engine::MakeText("LoadingText", loading->rectTransform(), "Loading...",
                     {Anchor::Center, {0, 0}, {800, 100}}, 56);

    auto* selection = screen->gameObject->AddComponent<game::LevelSelection>();
    selection->loadingPanel = loading->gameObject;
    auto* notice = screen->gameObject->AddComponent<LevelNotice>();
    notice->message = message;
    LevelGrid(s, *selection, *notice);

    game::UI_Sound_Behaviour* taps = AddUiSounds(canvas->gameObject);
    Bind(play->onClick, taps, &game::UI_Sound_Behaviour::Play_Tap);
    Bind(back->onClick, taps, &game::UI_Sound_Behaviour::Play_Tap);
    engine::GameObject* homePanel = home->gameObject;
    engine::GameObject* selectionPanel = screen->gameObject;
    play->onClick.AddConfigured([homePanel, selectionPanel] {
        homePanel->SetActive(false);
        selectionPanel->SetActive(true);
    });
    back->onClick.AddConfigured([homePanel, selectionPanel, notice] {
        notice->Clear();
        selectionPanel->SetActive(false);
        homePanel->SetActive(true);
    });
    selectionPanel->SetActive(false);
    loading->gameObject->SetActive(false);
}

}  // namespace content
