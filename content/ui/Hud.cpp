#include "content/ui/Hud.h"

#include <algorithm>

#include "content/ui/KitchenHud.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchField.h"
#include "engine/ui/UiBuilder.h"
#include "game/interaction/Controller_Marger.h"

namespace content {

namespace hud {

using engine::Anchor;
using engine::RectTransform;

namespace {
constexpr glm::vec2 kStickSize{320.0f, 320.0f};
constexpr glm::vec2 kStickMargin{110.0f, 90.0f};
constexpr float kDialogueWidth = 900.0f;
constexpr float kDialogueMinHeight = 560.0f;
constexpr float kDialogueTitleSpace = 230.0f;
constexpr float kDialogueRow = 150.0f;
constexpr float kDialogueBottom = 60.0f;
}  // namespace

Controls MakeControls(RectTransform* parent, RectTransform* mergerParent,
                      engine::AudioSource* footsteps) {
    Controls c;
    c.look = engine::MakeTouchField("LookArea", parent, {Anchor::Right, {0, 0}, {960.0f, 1080.0f}});
    c.stick = engine::MakeJoystick("MoveJoystick", parent,
                                   {Anchor::BottomLeft, kStickMargin, kStickSize});
    c.stick->deadZone = 0.08f;
    c.merger = engine::MakeRect("Input", mergerParent)
                   ->gameObject->AddComponent<game::Controller_Marger>();
    c.merger->Move_Joy_Stick = c.stick;
    c.merger->_FixedTouchField = c.look;
    c.merger->m_AudioSource = footsteps;
    c.merger->footStep_Length = 0.45f;
    c.merger->SetEnabled(false);
    return c;
}

engine::Button* MakePauseButton(RectTransform* parent, const char* name) {
    engine::Button* pause =
        engine::MakeButton(name, parent, "II", {Anchor::TopRight, {-40, -40}, {130, 130}});
    pause->gameObject->GetComponent<engine::Image>()->sprite = "Circle";
    pause->gameObject->transform()
        ->Find("Text")
        ->gameObject->GetComponent<engine::Text>()
        ->fontSize = 52;
    return pause;
}

DialogueBox MakeDialogue(RectTransform* parent, const char* name, const char* title,
                         const char* buttonName, const char* label, int rows) {
    const float height = std::max(kDialogueMinHeight, kDialogueTitleSpace + kDialogueBottom +
                                                          kDialogueRow * static_cast<float>(rows));
    engine::Image* shade = engine::MakePanel(name, parent, kShade);
    engine::Image* box = engine::MakeImage(
        "Box", shade->rectTransform(), {Anchor::Center, {0, 0}, {kDialogueWidth, height}}, kPanel);
    engine::MakeText("Title", box->rectTransform(), title, {Anchor::Top, {0, -60}, {820, 120}}, 64);
    engine::Button* button = engine::MakeButton(buttonName, box->rectTransform(), label,
                                                {Anchor::Bottom, {0, kDialogueBottom}, {420, 130}});
    button->gameObject->GetComponent<engine::Image>()->color = kButton;
    button->gameObject->transform()
        ->Find("Text")
        ->gameObject->GetComponent<engine::Text>()
        ->fontSize = 48;
    shade->gameObject->SetActive(false);
    return {shade->gameObject, box->rectTransform(), button};
}

engine::Button* AddDialogueButton(const DialogueBox& dialogue, const char* name, const char* label,
                                  int row) {
    engine::Button* button =
        engine::MakeButton(name, dialogue.box, label,
                           {Anchor::Bottom,
                            {0, kDialogueBottom + kDialogueRow * static_cast<float>(row)},
                            {420, 120}});
    button->gameObject->transform()
        ->Find("Text")
        ->gameObject->GetComponent<engine::Text>()
        ->fontSize = 44;
    return button;
}

}  // namespace hud

namespace {

using engine::Anchor;
using engine::RectTransform;

void HomeCanvas(Hud& hud, engine::AudioSource* footsteps, engine::Transform* storyOnly) {
    engine::Canvas* canvas = engine::MakeCanvas("Canvas_WM", 0);
    RectTransform* root = engine::RootOf(canvas);
    hud.homeCanvas = canvas->gameObject;
    // The home stick and look area belong to the story side of the world, so they go when a
    // kitchen level switches that side off instead of showing under the kitchen's own. Drawn
    // below the home canvas, so its buttons stay over the look area.
    engine::Canvas* controlsCanvas = engine::MakeCanvas("Canvas_WM_Controls", -1);
    if (storyOnly)
        controlsCanvas->transform->SetParent(storyOnly, false);
    RectTransform* controlsRoot = engine::RootOf(controlsCanvas);
    const hud::Controls controls = hud::MakeControls(controlsRoot, controlsRoot, footsteps);
    hud.homeInput = controls.merger;
    hud.lookArea = controls.look->gameObject;
    hud.pauseButtonWidget = hud::MakePauseButton(root, "PauseButton");
    hud.pauseButton = hud.pauseButtonWidget->gameObject;

    engine::Image* objective = engine::MakeImage("InstructionsPanel", root,
                                                 {Anchor::Top, {0, -30}, {1100, 130}}, hud::kPanel);
    hud.instructionsPanel = objective->gameObject;
    hud.dialogueText = engine::MakeText("DialogueText", objective->rectTransform(), "",
                                        {Anchor::Stretch, {}, {-40, -20}}, 44);
    objective->gameObject->SetActive(false);

    engine::Image* narration = engine::MakeImage(
        "NarrationBox", root, {Anchor::Bottom, {0, 60}, {1200, 220}}, hud::kPanel);
    engine::MakeText("NarrationText", narration->rectTransform(), "",
                     {Anchor::Stretch, {}, {-60, -40}}, 40);
    hud.narrationBox = narration->gameObject;
    narration->gameObject->SetActive(false);

    const hud::DialogueBox pause =
        hud::MakeDialogue(root, "PausePanel", "Paused", "ResumeButton", "Resume", 2);
    hud.pausePanel = pause.shade;
    hud.resumeButton = pause.button;
    hud.menuButton = hud::AddDialogueButton(pause, "MenuButton", "Menu", 1);

    // Drawn last so it covers everything while it fades; it never catches touches. It starts
    // clear: nothing fades it out yet, and an opaque screen would hide the level.
    engine::Image* fade = engine::MakePanel("FadeScreen", root, {0, 0, 0, 0});
    fade->raycastTarget = false;
    hud.fadeScreen = fade->gameObject;
    fade->gameObject->SetActive(false);
}

// Above every other canvas, so the end of a level reads and takes taps wherever it happens.
void OverlayCanvas(Hud& hud) {
    engine::Canvas* canvas = engine::MakeCanvas("Canvas_Overlay", 5);
    RectTransform* root = engine::RootOf(canvas);
    hud.overlayCanvas = canvas->gameObject;

    const hud::DialogueBox success =
        hud::MakeDialogue(root, "SuccessDialogue", "Level Complete!", "NextButton", "Next");
    hud.successPanel = success.shade;
    hud.nextButton = success.button;

    engine::Image* loading = engine::MakePanel("LoadingPanel", root, {0.02f, 0.02f, 0.05f, 1.0f});
    hud.loadingPanel = loading->gameObject;
    hud.loadingText = engine::MakeText("LoadingProgress", loading->rectTransform(), "Loading...",
                                       {Anchor::Center, {0, 80}, {800, 90}}, 48);
    hud.loadingHint =
        engine::MakeText("LoadingHint", loading->rectTransform(), "The day goes on...",
                         {Anchor::Bottom, {0, 120}, {1400, 80}});
    engine::Image* track =
        engine::MakeImage("LoadingTrack", loading->rectTransform(),
                          {Anchor::Center, {0, -40}, {1200, 40}}, {1, 1, 1, 0.2f});
    hud.loadingBar = engine::MakeImage("LoadingBar", track->rectTransform(),
                                       {Anchor::Stretch, {}, {}}, hud::kButton);
    hud.loadingBar->type = engine::ImageType::Filled;
    hud.loadingBar->fillMethod = engine::FillMethod::Horizontal;
    hud.loadingBar->SetFillAmount(0.0f);
    loading->gameObject->SetActive(false);
}

}  // namespace

Hud BuildHud(engine::AudioSource* footsteps, engine::Transform* storyOnly) {
    Hud hud;
    HomeCanvas(hud, footsteps, storyOnly);
    BuildCookingCanvas(hud, footsteps);
    OverlayCanvas(hud);
    return hud;
}

}  // namespace content
