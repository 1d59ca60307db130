#include "content/ui/Hud.h"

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

namespace {

using engine::Anchor;
using engine::RectTransform;

constexpr glm::vec4 kPanel{0.05f, 0.07f, 0.12f, 0.78f};
constexpr glm::vec4 kButton{0.96f, 0.62f, 0.22f, 1.0f};
constexpr glm::vec2 kStickSize{320.0f, 320.0f};
constexpr glm::vec2 kStickMargin{110.0f, 90.0f};
constexpr glm::vec2 kRoundButton{150.0f, 150.0f};

// Stick bottom-left, look area on the right half, and the merger that publishes both.
game::Controller_Marger* Controls(RectTransform* root, engine::AudioSource* footsteps,
                                  engine::GameObject** lookOut) {
    engine::TouchField* look =
        engine::MakeTouchField("LookArea", root, {Anchor::Right, {0, 0}, {960.0f, 1080.0f}});
    engine::Joystick* stick =
        engine::MakeJoystick("MoveJoystick", root, {Anchor::BottomLeft, kStickMargin, kStickSize});
    stick->deadZone = 0.08f;
    auto* merger =
        engine::MakeRect("Input", root)->gameObject->AddComponent<game::Controller_Marger>();
    merger->Move_Joy_Stick = stick;
    merger->_FixedTouchField = look;
    merger->m_AudioSource = footsteps;
    merger->footStep_Length = 0.45f;
    merger->SetEnabled(false);
    if (lookOut)
        *lookOut = look->gameObject;
    return merger;
}

engine::Button* PauseButton(RectTransform* root) {
    return engine::MakeButton("PauseButton", root, "II",
                              {Anchor::TopRight, {-40, -40}, {120, 120}});
}

// A centred dialogue box over a dimmed screen, with a title and a first button; off at start.
struct DialogueBox {
    engine::GameObject* shade;
    RectTransform* box;
    engine::Button* button;
};

DialogueBox Dialogue(RectTransform* root, const char* name, const char* title,
                     const char* buttonName, const char* label) {
    engine::Image* shade = engine::MakePanel(name, root, {0, 0, 0, 0.55f});
    engine::Image* box = engine::MakeImage("Box", shade->rectTransform(),
                                           {Anchor::Center, {0, 0}, {900, 560}}, kPanel);
    engine::MakeText("Title", box->rectTransform(), title, {Anchor::Top, {0, -60}, {820, 120}}, 64);
    engine::Button* button = engine::MakeButton(buttonName, box->rectTransform(), label,
                                                {Anchor::Bottom, {0, 60}, {420, 140}});
    button->gameObject->GetComponent<engine::Image>()->color = kButton;
    shade->gameObject->SetActive(false);
    return {shade->gameObject, box->rectTransform(), button};
}

void HomeCanvas(Hud& hud, engine::AudioSource* footsteps) {
    engine::Canvas* canvas = engine::MakeCanvas("Canvas_WM", 0);
    RectTransform* root = engine::RootOf(canvas);
    hud.homeCanvas = canvas->gameObject;
    hud.homeInput = Controls(root, footsteps, &hud.lookArea);
    hud.pauseButtonWidget = PauseButton(root);
    hud.pauseButton = hud.pauseButtonWidget->gameObject;

    engine::Image* objective =
        engine::MakeImage("InstructionsPanel", root, {Anchor::Top, {0, -30}, {1100, 130}}, kPanel);
    hud.instructionsPanel = objective->gameObject;
    hud.dialogueText = engine::MakeText("DialogueText", objective->rectTransform(), "",
                                        {Anchor::Stretch, {}, {-40, -20}}, 44);
    objective->gameObject->SetActive(false);

    engine::Image* narration =
        engine::MakeImage("NarrationBox", root, {Anchor::Bottom, {0, 60}, {1200, 220}}, kPanel);
    engine::MakeText("NarrationText", narration->rectTransform(), "",
                     {Anchor::Stretch, {}, {-60, -40}}, 40);
    hud.narrationBox = narration->gameObject;
    narration->gameObject->SetActive(false);

    const DialogueBox success =
        Dialogue(root, "SuccessDialogue", "Level Complete!", "NextButton", "Next");
    hud.successPanel = success.shade;
    hud.nextButton = success.button;
    const DialogueBox pause = Dialogue(root, "PausePanel", "Paused", "ResumeButton", "Resume");
    hud.pausePanel = pause.shade;
    hud.resumeButton = pause.button;
    hud.menuButton =
        engine::MakeButton("MenuButton", pause.box, "Menu", {Anchor::Bottom, {0, 220}, {420, 110}});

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
    hud.loadingBar =
        engine::MakeImage("LoadingBar", track->rectTransform(), {Anchor::Stretch, {}, {}}, kButton);
    hud.loadingBar->type = engine::ImageType::Filled;
    hud.loadingBar->fillMethod = engine::FillMethod::Horizontal;
    hud.loadingBar->SetFillAmount(0.0f);
    loading->gameObject->SetActive(false);

    // Drawn last so it covers everything while it fades; it never catches touches. It starts
    // clear: nothing fades it out yet, and an opaque screen would hide the level.
    engine::Image* fade = engine::MakePanel("FadeScreen", root, {0, 0, 0, 0});
    fade->raycastTarget = false;
    hud.fadeScreen = fade->gameObject;
    fade->gameObject->SetActive(false);
}

void CookingCanvas(Hud& hud, engine::AudioSource* footsteps) {
    engine::Canvas* canvas = engine::MakeCanvas("Canvas_Cooking", 1);
    RectTransform* root = engine::RootOf(canvas);
    hud.cookingCanvas = canvas->gameObject;
    hud.cookingInput = Controls(root, footsteps, nullptr);
    hud.cookingPauseButton = PauseButton(root);
    // The kitchen's action buttons (pick, place, open) come with the kitchen levels; their
    // corner stays free, bottom-right, a thumb's reach from the look area.
    engine::MakeRect("ActionButtons", root,
                     {Anchor::BottomRight, {-60, 60}, {2 * kRoundButton.x + 40, kRoundButton.y}});
    canvas->gameObject->SetActive(false);
}

}  // namespace

Hud BuildHud(engine::AudioSource* footsteps) {
    Hud hud;
    HomeCanvas(hud, footsteps);
    CookingCanvas(hud, footsteps);
    return hud;
}

}  // namespace content
