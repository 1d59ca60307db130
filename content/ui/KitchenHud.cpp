/*
 * Builds the kitchen's touch canvas with its widgets, and the hub object that aims into the scene
 * and drives them. BuildCookingCanvas has to run first: it puts the UI_Handler on the canvas, lets
 * the helpers fill that handler and `hud`, and leaves the canvas switched off. BuildKitchenHub
 * then reads the handler, canvas, reticle and pointer back from `hud` and ties them to the look
 * camera. Taps travel from a button's onClick to a UI_Handler method, so the code here only wires
 * objects together and holds no play logic.
 */
#include "content/ui/KitchenHud.h"

#include <string>

#include "content/Build.h"
#include "content/ui/Hud.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchField.h"
#include "engine/ui/UiBuilder.h"
#include "game/interaction/InvokeWithDelay.h"
#include "game/interaction/OutlineAnimation.h"
#include "game/recipes/Timer_Scripts.h"
#include "game/ui/Aim_Reticle.h"
#include "game/ui/Goal_Marker.h"
#include "game/ui/Intrection_UI_Button_Handler.h"
#include "game/ui/Objective_FewSec.h"
#include "game/ui/UI_Handler.h"

namespace content {

namespace {

using engine::Anchor;
using engine::RectTransform;
using game::UI_Handler;

// The action cluster: four round buttons in a square whose corner is the screen's bottom-right,
// so the right thumb reaches each without leaving the look area.
constexpr float kActionSize = 210.0f;
// Added to the button size it gives the grid step: 210 + 30 = 240 from one button's edge to the
// same edge of the next.
constexpr float kActionGap = 30.0f;
constexpr float kActionMargin = 70.0f;
constexpr glm::vec4 kPickColor{0.36f, 0.78f, 0.40f, 1.0f};
constexpr glm::vec4 kPlaceColor{0.30f, 0.62f, 0.95f, 1.0f};
constexpr glm::vec4 kCloseColor{0.80f, 0.80f, 0.82f, 1.0f};
constexpr glm::vec4 kGlow{1.0f, 0.85f, 0.25f, 0.0f};
constexpr glm::vec4 kHintColor{0.10f, 0.13f, 0.25f, 1.0f};

// Relies on the button having a child named "Text" with a Text component; neither lookup is
// checked, so that name must stay in step with what engine::MakeButton creates.
engine::Text* LabelOf(engine::Button* button) {
    return button->gameObject->transform()->Find("Text")->gameObject->GetComponent<engine::Text>();
}

// `column` and `row` count from the bottom-right corner.
engine::Button* ActionButton(RectTransform* parent, const char* name, const char* label, int column,
                             int row, const glm::vec4& color) {
    // Offsets run left (negative x) and up (positive y) from the corner. With a step of 240,
    // column 0, row 0 lands at (-70, 70) and column 1, row 1 at (-70 - 240, 70 + 240) = (-310,
    // 310).
    const float step = kActionSize + kActionGap;
    const glm::vec2 at{-kActionMargin - step * static_cast<float>(column),
                       kActionMargin + step * static_cast<float>(row)};
    // The one size fills both width and height, so the circle sprite set below stays round.
    engine::Button* button =
        engine::MakeButton(name, parent, label, {Anchor::BottomRight, at, glm::vec2(kActionSize)});
    auto* image = button->gameObject->GetComponent<engine::Image>();
    image->sprite = "Circle";
    image->color = color;
    engine::Text* text = LabelOf(button);
    text->fontSize = 50;
    text->fontStyle = engine::FontStyle::Bold;
    // Built hidden, since no item is in view yet; the label and image above are set up before the
    // object goes inactive.
    button->gameObject->SetActive(false);
    return button;
}

// Lays out the cluster with Pick in the corner, Place to its left, Open above Pick and Close
// diagonally opposite. The panel hangs on the canvas root, not on "FPS_Panel", so switching that
// panel does not by itself switch these buttons.
void ActionButtons(UI_Handler& ui, RectTransform* root) {
    RectTransform* panel = engine::MakeRect("Intraction_Panel", root, {Anchor::Stretch, {}, {}});
    ui.Intraction_Panel = panel->gameObject;
    engine::Button* pick = ActionButton(panel, kitchen_hud::kPickButton, "Pick", 0, 0, kPickColor);
    engine::Button* place =
        ActionButton(panel, kitchen_hud::kPlaceButton, "Place", 1, 0, kPlaceColor);
    engine::Button* open =
        ActionButton(panel, kitchen_hud::kOpenButton, "Open", 0, 1, hud::kButton);
    engine::Button* close =
        ActionButton(panel, kitchen_hud::kCloseButton, "Close", 1, 1, kCloseColor);
    // The handler is given the buttons' objects, not the Button components, so it can show and
    // hide them whole. Its word for placing is "throw": the Place button goes into Throw_Button
    // and calls Throw_Button_Pressed.
    ui.Pick_Button = pick->gameObject;
    ui.Throw_Button = place->gameObject;
    ui.Open_Button = open->gameObject;
    ui.Close_Button = close->gameObject;
    // Open is the one handler that takes an argument, and it gets the button's own object; the
    // other three are bound without one.
    Bind(open->onClick, &ui, &UI_Handler::Open_Button_Pressed, open->gameObject);
    Bind(close->onClick, &ui, &UI_Handler::Close_Button_Pressed);
    Bind(pick->onClick, &ui, &UI_Handler::Pick_Button_Pressed);
    Bind(place->onClick, &ui, &UI_Handler::Throw_Button_Pressed);
    // Each return to play starts with no offer left over from before a pause.
    auto* reset = panel->gameObject->AddComponent<game::Intrection_UI_Button_Handler>();
    // Pairs each of the four buttons with false, the same hidden state ActionButton left them in.
    // A fifth action button would have to join this list, or it could stay offered across a pause.
    for (engine::Button* b : {open, close, pick, place})
        reset->Set_Button_Intrection.push_back({false, b->gameObject});

    // Dark on the kitchen's light floor, which fills the bottom of the view.
    engine::Text* hint = engine::MakeText(kitchen_hud::kPickUpPrompt, panel,
                                          "Look at a glowing item, then tap Pick.",
                                          {Anchor::Bottom, {0, 40}, {1000, 70}}, 42);
    hint->color = kHintColor;
    hint->fontStyle = engine::FontStyle::Bold;
    // The hint goes into two fields: its Text here and its object in Interation_Panel below.
    // Despite the similar name, that field is not the Intraction_Panel set at the top, which holds
    // the buttons as well.
    ui.Pick_up_prompt_text = hint;
    // The coffee tutorial's instruction screen hides the hint, which would name the wrong button.
    ui.Interation_Panel = hint->gameObject;
}

// Makes the objective banner and the separate prompt line, both hidden at first. `hud` and the
// UI_Handler end up pointing at the same Objective_FewSec, so either can put an objective on show.
void Banner(Hud& hud, UI_Handler& ui, RectTransform* root) {
    // Hangs 30 below the top edge and is 140 tall, so it ends at 170; the timer starts at 190,
    // which leaves a gap of 20. Change these numbers together.
    engine::Image* banner = engine::MakeImage(kitchen_hud::kBanner, root,
                                              {Anchor::Top, {0, -30}, {1120, 140}}, hud::kPanel);
    // It spans both halves of the screen; looking around goes on through it.
    banner->raycastTarget = false;
    // On a stretched rectangle the size is added to the parent's, so negative values are an inset:
    // 1120 - 60 = 1060 wide and 140 - 20 = 120 tall.
    engine::Text* text = engine::MakeText(kitchen_hud::kBannerText, banner->rectTransform(), "",
                                          {Anchor::Stretch, {}, {-60, -20}}, 50);
    text->fontStyle = engine::FontStyle::Bold;
    hud.banner = banner->gameObject->AddComponent<game::Objective_FewSec>();
    hud.banner->FiveSec_Text = text;
    hud::MakeObjectiveCount(banner->rectTransform(), kitchen_hud::kBannerCount);
    banner->gameObject->SetActive(false);
    ui._Objective_FewSec = hud.banner;

    // Parented to the root rather than the banner, so it can appear while the banner is switched
    // off.
    ui.Prompt_Text =
        engine::MakeText("Prompt_Text", root, "", {Anchor::Center, {0, 200}, {1100, 90}}, 42);
    ui.Prompt_Text->gameObject->SetActive(false);
}

// The cooking countdown under the banner; once running it flies to the top-left corner and
// shrinks, so it never hides what is being cooked.
void Timer(Hud& hud, UI_Handler& ui, RectTransform* root) {
    // The display and its two marks share this full-screen parent, so their places are measured in
    // the same frame.
    RectTransform* group = engine::MakeRect(kitchen_hud::kTimer, root, {Anchor::Stretch, {}, {}});
    // Used for both the start mark and the display, so the flight begins exactly where the display
    // is first drawn, without a jump.
    const engine::UiPlace start{Anchor::Top, {0, -190}, {300, 150}};
    RectTransform* from = engine::MakeRect("Timer_Start", group, start);
    // It has no size because it only marks a position; its transform is all the timer receives.
    RectTransform* to = engine::MakeRect("Timer_Corner", group, {Anchor::TopLeft, {260, -40}, {}});
    engine::Image* display = engine::MakeImage("Timer_Display", group, start, hud::kPanel);
    display->raycastTarget = false;
    engine::Text* number = engine::MakeText("Time_Left", display->rectTransform(), "",
                                            {Anchor::Top, {0, -10}, {280, 90}}, 72);
    number->fontStyle = engine::FontStyle::Bold;
    // The faint white track stays whole behind the bar, so the part already used up remains
    // visible as the bar shortens.
    engine::Image* track = engine::MakeImage("Time_Track", display->rectTransform(),
                                             {Anchor::Bottom, {0, 18}, {250, 22}}, {1, 1, 1, 0.2f});
    track->raycastTarget = false;
    engine::Image* bar = engine::MakeImage("Time_Bar", track->rectTransform(),
                                           {Anchor::Stretch, {}, {}}, hud::kButton);
    bar->raycastTarget = false;
    // A filled image is cut off by its fill amount, so the bar can shorten without its rectangle
    // being resized.
    bar->type = engine::ImageType::Filled;
    bar->fillMethod = engine::FillMethod::Horizontal;

    // With playOnAwake left on, switching the group on could sound the clip by itself.
    auto* source = group->gameObject->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    auto* timer = group->gameObject->AddComponent<game::Timer_Scripts>();
    timer->_time_left_text = number;
    timer->Time_Bar = bar;
    // The timer moves the display alone. The marks and the timer component sit outside it, so the
    // flight does not drag its own end point along.
    timer->Time_Obj = display->gameObject;
    timer->Ini_Pos = from->transform;
    timer->Timer_Target = to->transform;
    // Runs from (0, 0) to (1, 1), so it shapes the progress of the flight, slow at both ends, and
    // leaves its length to Time_To_Complete.
    timer->_Curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    timer->Time_To_Complete = 0.6f;
    timer->Scalar_Multiplier = 0.7f;
    // The fly starts a moment after each start, once the number has been read.
    Build(group->gameObject).Add<game::InvokeWithDelay>([timer](game::InvokeWithDelay& fly) {
        fly.Is_OnStart = true;
        fly.DelayTime = 1.5f;
        Bind(fly._event, timer, &game::Timer_Scripts::Start_Movement);
    });
    hud.timer = timer;
    ui._Timer_Scripts = timer;
    // The group carries the timer, the delayed fly and the sound, so switching it off holds back
    // all three and not just the picture.
    group->gameObject->SetActive(false);
}

// Hands the outermost object of each dialogue to BuildCookingCanvas, which lists them in
// UI_Panels.
struct Menus {
    engine::GameObject* pause = nullptr;
    engine::GameObject* complete = nullptr;
    engine::GameObject* fail = nullptr;
};

// Builds the three dialogues and binds their buttons. The number that ends each MakeDialogue call
// matches the buttons the box finally holds: 3 for Resume, Restart and Home, 2 for the others. The
// first button comes with the box, so added ones are numbered from 1.
Menus MenuPanels(Hud& hud, UI_Handler& ui, RectTransform* root) {
    const hud::DialogueBox pause =
        hud::MakeDialogue(root, "Pause_Panel", "Paused", "Pause_Resume_Button", "Resume", 3);
    hud.cookingResumeButton = pause.button;
    engine::Button* restart = hud::AddDialogueButton(pause, "Pause_Restart_Button", "Restart", 1);
    engine::Button* home = hud::AddDialogueButton(pause, "Pause_Home_Button", "Home", 2);
    // What is kept is the confirming button that AskFirst returns, not the menu's own Restart. The
    // handler is bound to that one below, so a tap on Restart only asks; Home works the same way.
    hud.cookingRestartButton =
        hud::AskFirst(pause, restart, "Restart_Ask_Panel", "Restart this level?",
                      "Restart_Yes_Button", "Restart");
    hud.cookingPauseHomeButton = hud::AskFirst(pause, home, "Home_Ask_Panel", "Leave this level?",
                                               "Home_Yes_Button", "Leave");
    hud::AddCloseButton(pause, hud.cookingResumeButton);
    Bind(hud.cookingResumeButton->onClick, &ui, &UI_Handler::Pause_Menu_Resume);
    Bind(hud.cookingRestartButton->onClick, &ui, &UI_Handler::Pause_Menu_Restart);
    Bind(hud.cookingPauseHomeButton->onClick, &ui, &UI_Handler::Pause_Menu_Home);

    const hud::DialogueBox complete = hud::MakeDialogue(
        root, "Level_Complete_Panel", "Level Complete!", "Complete_Next_Button", "Next", 2);
    hud.levelCompleteNextButton = complete.button;
    hud.levelCompleteHomeButton =
        hud::AddDialogueButton(complete, "Complete_Home_Button", "Home", 1);
    // Only Home gets a handler here; Next is just stored in `hud`, for the scene to bind.
    Bind(hud.levelCompleteHomeButton->onClick, &ui, &UI_Handler::Lev_Comp_Menu_Home);

    const hud::DialogueBox fail = hud::MakeDialogue(root, "Level_Fail_Panel", "Try again",
                                                    "Fail_Restart_Button", "Restart", 2);
    hud.levelFailRestartButton = fail.button;
    hud.levelFailHomeButton = hud::AddDialogueButton(fail, "Fail_Home_Button", "Home", 1);
    Bind(hud.levelFailRestartButton->onClick, &ui, &UI_Handler::Lev_Fail_Menu_Restart);
    Bind(hud.levelFailHomeButton->onClick, &ui, &UI_Handler::Lev_Fail_Menu_Home);
    return {pause.shade, complete.shade, fail.shade};
}

}  // namespace

// The home canvas, where there is one, must have set hud.pauseButtonWidget before this call,
// because it is read once near the end. The handler must exist before the helpers run, as each of
// them writes into it.
void BuildCookingCanvas(Hud& hud, engine::AudioSource* footsteps) {
    engine::Canvas* canvas = engine::MakeCanvas("Canvas_Cooking", 1);
    RectTransform* root = engine::RootOf(canvas);
    hud.cookingCanvas = canvas->gameObject;
    auto* ui = canvas->gameObject->AddComponent<UI_Handler>();
    hud.uiHandler = ui;

    // This is the "FPS" entry of UI_Panels. Stick, look area, pause button, reticle and goal
    // pointer vanish with it, while the action buttons, banner and timer hang on the root beside
    // it.
    RectTransform* play = engine::MakeRect("FPS_Panel", root, {Anchor::Stretch, {}, {}});
    const hud::Controls controls = hud::MakeControls(play, root, footsteps);
    hud.cookingInput = controls.merger;
    hud.cookingPauseButton = hud::MakePauseButton(play, kitchen_hud::kPauseButton);
    Bind(hud.cookingPauseButton->onClick, ui, &UI_Handler::Pause_Gameplay);
    ui->JoyStick = controls.stick->gameObject;
    ui->DragField = controls.look->gameObject;
    ui->Pause_Button = hud.cookingPauseButton->gameObject;

    // Under the action buttons: the aim and the way to the next item.
    hud.cookingReticle = hud::MakeReticle(play, "Kitchen_Reticle");
    hud.cookingPointer = hud::MakeGoalPointer(play, "Kitchen_Goal_Pointer");
    ActionButtons(*ui, root);
    Banner(hud, *ui, root);
    Timer(hud, *ui, root);
    const Menus menus = MenuPanels(hud, *ui, root);
    // Entry i is the panel of UI_Enum value i; None (4) has none.
    ui->UI_Panels = {{"FPS", play->gameObject},
                     {"Pause", menus.pause},
                     {"Level_Complete", menus.complete},
                     {"Level_Fail", menus.fail}};

    // The canvas wakes with no panel; play starts a frame later.
    Build::Object("FPS_Start", canvas->gameObject)
        .Add<game::InvokeWithDelay>([ui](game::InvokeWithDelay& start) {
            start.Is_OnStart = true;
            start.DelayTime = 0.0f;
            Bind(start._event, ui, &UI_Handler::Update_UI_To_Defulat);
        });
    // In a kitchen level the home canvas's pause button lies hidden under this one: only this
    // one pauses (by tap or Escape).
    if (engine::Button* homePause = hud.pauseButtonWidget)
        Build::Object("Home_Pause_Off", canvas->gameObject)
            .Add<game::InvokeWithDelay>([homePause](game::InvokeWithDelay& off) {
                // The object sits under the canvas, so the call waits until the canvas is switched
                // on, and the home button keeps working until then.
                off.Is_OnStart = true;
                off.DelayTime = 0.0f;
                off._event.AddConfigured([homePause] { homePause->SetInteractable(false); });
            });
    canvas->gameObject->SetActive(false);
}

// `lookCamera` and hud.cookingCanvas are used unchecked and must exist; `player` may be null, in
// which case the goal guide gets a null transform.
game::GameManager* BuildKitchenHub(engine::Camera* lookCamera, engine::GameObject* player,
                                   const Hud& hud) {
    // One glow material for the whole kitchen, pulsed from the look camera.
    auto* pulse = lookCamera->gameObject->AddComponent<game::OutlineAnimation>();
    pulse->GlowMaterial = engine::MakeMaterial("GlowShader", kGlow, "GlowShader");
    pulse->GlowMaterial->renderQueue = engine::render_queue::kTransparent;
    pulse->Speed = 1.5f;

    auto* hub = Build::Object("GameManager").Add<game::GameManager>();
    hub->Main_Camera = lookCamera->transform;
    hub->Player = player;
    hub->_UI_Handler = hud.uiHandler;
    hub->Main_Canvas = hud.cookingCanvas;
    // The reticle below gets the same reach and mask, so it marks a target under the same limits
    // as the hub's ray.
    hub->Ray_length = kKitchenLookReach;
    hub->_layerMask = 1u << kKitchenItemsLayer;
    // Both masks derive from the camera's mask at this moment, so set that before the call. The
    // second clears bit 14 alone: 0xFFFFFFFF would become 0xFFFFBFFF, hiding the hints and leaving
    // other layers as they were.
    hub->Defulat_Cam_Culling_Mask = lookCamera->cullingMask;
    hub->Without_Help_Cam_Culling_Mask = lookCamera->cullingMask & ~(1u << kKitchenHelpLayer);

    auto* canvas = hud.cookingCanvas->GetComponent<engine::Canvas>();
    Build(hud.cookingCanvas).Add<game::Aim_Reticle>([&](game::Aim_Reticle& r) {
        r.aim = lookCamera->transform;
        r.view = lookCamera;
        r.canvas = canvas;
        r.reticle = hud.cookingReticle.rect;
        r.dot = hud.cookingReticle.dot;
        r.reach = kKitchenLookReach;
        r.layerMask = hub->_layerMask;
        // Lets the reticle's ray hit trigger colliders as well as solid ones.
        r.triggers = engine::QueryTriggerInteraction::Collide;
        r.usableTags = {"Pick_Able", "Receive_Able", "Open_Able", "Interact_Able"};
    });
    // The way to the next glowing item or placement target, once it is out of view; below,
    // above, the arrow keeps below the banner and the timer.
    Build::Object("Kitchen_Goal_Guide", hud.cookingCanvas)
        .Add<game::Goal_Marker>([&](game::Goal_Marker& g) {
            g.goals = game::Goal_Kind::Kitchen;
            g.view = lookCamera;
            g.player = player ? player->transform() : nullptr;
            g.pointer = hud.cookingPointer;
            g.canvas = canvas;
            g.topMargin = 250.0f;
            // Between the stick and the buttons the arrow may sit low, above the hint line.
            g.bottomMiddle = 420.0f;
            g.bottomMiddleMargin = 260.0f;
        });
    return hub;
}

}  // namespace content
