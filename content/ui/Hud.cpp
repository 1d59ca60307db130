/*
 * Builds the gameplay canvases in code and gathers pointers to their widgets in one Hud value.
 * BuildHud passes that value through the home, kitchen and overlay builders in turn, and each
 * fills its own part. The functions in the `hud` namespace make the shared pieces, such as
 * controls, dialogue boxes and pointers, while the local ones assemble whole screens from them.
 * Order matters in two ways: later siblings draw over earlier ones, and some steps read Hud fields
 * that earlier steps have set. Panels that wait for an event are built complete and then switched
 * off, so showing one takes a single SetActive on its top object.
 */
#include "content/ui/Hud.h"

#include <algorithm>
#include <memory>
#include <string>

#include "content/ui/KitchenHud.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchField.h"
#include "engine/ui/UiBuilder.h"
#include "game/interaction/Controller_Marger.h"
#include "game/story/fadeScreenScript.h"
#include "game/story/narrationHandler.h"
#include "game/story/timerCount.h"
#include "game/ui/Objective_Counter.h"

namespace content {

namespace hud {

using engine::Anchor;
using engine::RectTransform;

namespace {
constexpr glm::vec2 kStickSize{320.0f, 320.0f};
constexpr glm::vec2 kStickMargin{110.0f, 90.0f};
// Sizes are in units of the reference screen. The row step of 150 must stay above the button
// heights of 130 and 120, or stacked buttons would overlap.
constexpr float kDialogueWidth = 900.0f;
constexpr float kDialogueMinHeight = 560.0f;
constexpr float kDialogueTitleSpace = 230.0f;
constexpr float kDialogueRow = 150.0f;
constexpr float kDialogueBottom = 60.0f;
}  // namespace

// The stick and look area are made first because the merger is handed pointers to both.
// `footsteps` is only passed on, so the caller decides which source is used.
Controls MakeControls(RectTransform* parent, RectTransform* mergerParent,
                      engine::AudioSource* footsteps) {
    Controls c;
    // 960 is half of the 1920 reference width, which makes the area cover the right half at full
    // height.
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
    // Relies on MakeButton naming its label child "Text". The result of Find is used unchecked,
    // here and in the other builders that set a label's size, so renaming that child would break
    // them all.
    pause->gameObject->transform()
        ->Find("Text")
        ->gameObject->GetComponent<engine::Text>()
        ->fontSize = 52;
    return pause;
}

// The ring is the parent and the dot its child, so switching the ring shows or hides both. The dot
// is returned as an Image so that it can be changed apart from the ring.
Reticle MakeReticle(RectTransform* parent, const char* name) {
    engine::Image* ring = engine::MakeImage(name, parent, {Anchor::Center, {0, 0}, {36, 36}},
                                            {0.0f, 0.0f, 0.0f, 0.6f}, "Circle");
    ring->raycastTarget = false;
    // A stretched rect takes its size as a difference from the parent: 36 - 12 gives a dot of 24,
    // leaving 6 of the ring visible on each side.
    engine::Image* dot = engine::MakeImage(
        "Dot", ring->rectTransform(), {Anchor::Stretch, {}, {-12, -12}}, glm::vec4(1.0f), "Circle");
    dot->raycastTarget = false;
    ring->gameObject->SetActive(false);
    return {ring->rectTransform(), dot};
}

// Made from a button to get a circle with a centred "Text" child in one call. Its image gives up
// touches, so the arrow does not block what lies beneath it.
RectTransform* MakeGoalPointer(RectTransform* parent, const char* name) {
    engine::Button* arrow =
        engine::MakeButton(name, parent, "", {Anchor::Center, {0, 0}, {120, 120}});
    auto* image = arrow->gameObject->GetComponent<engine::Image>();
    image->sprite = "Circle";
    image->color = {0.05f, 0.07f, 0.12f, 0.7f};
    image->raycastTarget = false;
    auto* text =
        arrow->gameObject->transform()->Find("Text")->gameObject->GetComponent<engine::Text>();
    text->fontSize = 72;
    text->color = {0.97f, 0.90f, 0.35f, 1.0f};
    arrow->gameObject->SetActive(false);
    return arrow->gameObject->GetComponent<RectTransform>();
}

engine::Text* MakeObjectiveCount(RectTransform* panel, const char* name) {
    engine::Image* tab =
        engine::MakeImage(name, panel, {Anchor::BottomRight, {-30, -70}, {190, 70}}, kPanel);
    tab->raycastTarget = false;
    engine::Text* count =
        engine::MakeText("Text", tab->rectTransform(), "", {Anchor::Stretch, {}, {}}, 40);
    count->fontStyle = engine::FontStyle::Bold;
    count->raycastTarget = false;
    // The counter goes on the panel and not on the tab, so the tab can be switched off without
    // switching off the component that controls it.
    auto* counter = panel->gameObject->AddComponent<game::Objective_Counter>();
    counter->Count_Text = count;
    counter->Count_Tab = tab->gameObject;
    tab->gameObject->SetActive(false);
    return count;
}

DialogueBox MakeDialogue(RectTransform* parent, const char* name, const char* title,
                         const char* buttonName, const char* label, int rows) {
    // One row needs 230 + 60 + 150 = 440, so the minimum of 560 applies. Two rows need 590 and
    // three need 740, which then set the height.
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
    // Box, title and buttons all sit below the shade, so this one object opens and closes the
    // dialogue, including anything added to it later.
    shade->gameObject->SetActive(false);
    return {shade->gameObject, box->rectTransform(), button};
}

// Row 0 is the place of the dialogue's first button, so further ones start at 1 and must stay
// below the `rows` given to MakeDialogue, or the box is too short. Row 1 sits at 60 + 150 = 210
// from the bottom.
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

engine::Button* AddCloseButton(const DialogueBox& dialogue, engine::Button* closer) {
    engine::Button* close = engine::MakeButton("Pause", dialogue.box, "\u2715",
                                               {Anchor::TopRight, {-25, -25}, {110, 110}});
    close->gameObject->GetComponent<engine::Image>()->sprite = "Circle";
    close->gameObject->transform()
        ->Find("Text")
        ->gameObject->GetComponent<engine::Text>()
        ->fontSize = 48;
    // Invokes the other button's event at the time of the tap instead of copying its handlers, so
    // handlers added to `closer` after this call run too. HomeCanvas relies on that for the Resume
    // button. `closer` has to live as long as this button.
    close->onClick.AddConfigured([closer] { closer->onClick.Invoke(); });
    return close;
}

engine::Button* AskFirst(const DialogueBox& dialogue, engine::Button* asking, const char* panel,
                         const char* question, const char* yesName, const char* yesLabel) {
    const std::string no = std::string(panel) + "_No";
    // The question is parented to the dialogue's shade, so it draws over the dialogue and
    // disappears with it.
    const DialogueBox ask = MakeDialogue(dialogue.shade->GetComponent<RectTransform>(), panel,
                                         question, no.c_str(), "Keep playing", 2);
    engine::Button* yes = AddDialogueButton(ask, yesName, yesLabel, 1);
    engine::GameObject* shade = ask.shade;
    // The lambdas capture a plain copy of the shade pointer because `ask` is a local that is gone
    // when the taps arrive.
    asking->onClick.AddConfigured([shade] { shade->SetActive(true); });
    ask.button->onClick.AddConfigured([shade] { shade->SetActive(false); });
    // Hiding the dialogue does not clear the question's own active flag. Without this step the
    // question would still be open the next time the dialogue is shown.
    yes->onClick.AddConfigured([shade] { shade->SetActive(false); });
    return yes;
}

}  // namespace hud

namespace {

using engine::Anchor;
using engine::RectTransform;

// The narration box: the speaker's name on a tab, the line typed below it and a Next button
// bottom-right. The line is shown through displayBox (name and line as rich text);
// narrationText holds the bare line for whoever reads it and stays hidden.
void NarrationBox(Hud& hud, RectTransform* root) {
    RectTransform* holder = engine::MakeRect("NarrationBox", root, {Anchor::Stretch, {}, {}});
    // Before the handler, so it is on when the handler starts it.
    auto* typing = holder->gameObject->AddComponent<engine::AudioSource>();
    // The source stays silent until it is told to play, and then repeats, so one clip can cover a
    // line of any length.
    typing->playOnAwake = false;
    typing->loop = true;
    auto* nh = holder->gameObject->AddComponent<game::narrationHandler>();
    nh->typingAudio = typing;

    engine::Image* menu = engine::MakeImage("NarrationMenu", holder,
                                            {Anchor::Bottom, {0, 50}, {1300, 280}}, hud::kPanel);
    RectTransform* box = menu->rectTransform();
    engine::Text* name =
        engine::MakeText("NarratorText", box, "", {Anchor::TopLeft, {40, -18}, {700, 56}}, 40);
    name->alignment = engine::TextAnchor::MiddleLeft;
    name->fontStyle = engine::FontStyle::Bold;
    name->color = hud::kButton;
    // Shifted left to make room for the Next button. In a box reaching 650 either side of its
    // centre, the text ends at -130 + 500 = 370 and the button begins at 650 - 30 - 240 = 380.
    engine::Text* display =
        engine::MakeText("DisplayBox", box, "", {Anchor::Top, {-130, -80}, {1000, 170}}, 40);
    display->alignment = engine::TextAnchor::UpperLeft;
    engine::Text* line =
        engine::MakeText("NarrationText", box, "", {Anchor::Top, {-130, -80}, {1000, 170}}, 40);
    line->gameObject->SetActive(false);
    engine::Button* next = engine::MakeButton("NarrationNextButton", box, "Next",
                                              {Anchor::BottomRight, {-30, 30}, {240, 110}});
    next->gameObject->GetComponent<engine::Image>()->color = hud::kButton;
    next->gameObject->transform()
        ->Find("Text")
        ->gameObject->GetComponent<engine::Text>()
        ->fontSize = 48;
    // Captures the handler pointer itself; button and handler sit under the same holder.
    next->onClick.AddConfigured([nh] { nh->nextString(); });

    nh->narrationMenu = menu->gameObject;
    nh->narratorText = name->gameObject;
    nh->displayBox = display->gameObject;
    nh->narrationText = line->gameObject;
    // The menu and the holder have separate switches, and both start off. Turning on the holder
    // brings the handler to life but leaves the box hidden until the menu is switched on as well.
    menu->gameObject->SetActive(false);
    hud.narrationBox = holder->gameObject;
    hud.narration = nh;
    hud.narrationNextButton = next;
    holder->gameObject->SetActive(false);
}

// The story countdown: a ring filling clockwise round the remaining seconds, right of centre
// where it hides nothing the player looks at. Off until a level starts it.
void StoryTimer(Hud& hud, RectTransform* root) {
    RectTransform* widget =
        engine::MakeRect("StoryTimer", root, {Anchor::Right, {-60, 120}, {220, 220}});
    // Nothing here catches touches: the look area goes on beneath.
    engine::MakeImage("TimerBack", widget, {Anchor::Stretch, {}, {}}, hud::kPanel, "Circle")
        ->raycastTarget = false;
    // The ring comes from three stacked circles: the back at 220, the fill at 220 - 24 = 196 and
    // the hole at 220 - 70 = 150. The fill keeps its full colour only in the band between the last
    // two, 23 wide. The creation order is the drawing order, so the hole must follow the fill and
    // the text must come last.
    engine::Image* fill = engine::MakeImage("TimerFill", widget, {Anchor::Stretch, {}, {-24, -24}},
                                            hud::kButton, "Circle");
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Radial360;
    fill->SetFillAmount(0.0f);
    fill->raycastTarget = false;
    engine::MakeImage("TimerHole", widget, {Anchor::Stretch, {}, {-70, -70}}, hud::kPanel, "Circle")
        ->raycastTarget = false;
    engine::Text* seconds =
        engine::MakeText("TimerText", widget, "", {Anchor::Stretch, {}, {}}, 72);
    auto* timer = widget->gameObject->AddComponent<game::timerCount>();
    timer->timerText = seconds->gameObject;
    timer->timerFill = fill;
    // Copies the pointer now, so the look area must already be in the Hud. HomeCanvas therefore
    // makes the controls before it calls this.
    timer->fpsNonDrag = hud.lookArea;
    timer->time = 3;
    hud.storyTimer = widget->gameObject;
    hud.storyTimerCount = timer;
    widget->gameObject->SetActive(false);
}

// Drawn last so it covers everything while a level sets up; it never catches touches. Layers
// of shade go one by one, so the screen is black for a moment and clear well within the two
// seconds it stays (fadeScreenScript then switches it off).
void FadeScreen(Hud& hud, RectTransform* root) {
    constexpr int kLayers = 6;
    constexpr float kLayerAlpha = 0.55f;  // six of them leave under 1% showing through
    // Layers go at 0.5, 0.7 and so on up to 0.5 + 5 * 0.2 = 1.5 seconds. More layers or longer
    // steps move that last time, which must stay under the two seconds after which the screen is
    // switched off.
    constexpr float kBlackFor = 0.5f;
    constexpr float kLayerStep = 0.2f;
    RectTransform* fade = engine::MakeRect("FadeScreen", root, {Anchor::Stretch, {}, {}});
    auto clip = std::make_shared<engine::AnimationClip>("FadeOut");
    for (int k = 0; k < kLayers; ++k) {
        // The clip finds each layer by this name below the animated object, so the panel and its
        // two keys have to use the same string.
        const std::string name = "Shade" + std::to_string(k + 1);
        engine::Image* shade = engine::MakePanel(name, fade, {0, 0, 0, kLayerAlpha});
        shade->raycastTarget = false;
        // The key at time 0 switches the layer back on, so playing the clip again starts from
        // black even though the last run left every layer off.
        clip->AddActiveKey(name, 0.0f, true);
        // Each layer removed lets through 1 / 0.45 times as much as before: about 2% after the
        // first, 4% after the second, 20% after the fourth, 45% after the fifth and everything
        // after the sixth.
        clip->AddActiveKey(name, kBlackFor + kLayerStep * static_cast<float>(k), false);
    }
    auto* player = fade->gameObject->AddComponent<engine::Animation>();
    player->clip = clip;
    player->playAutomatically = true;
    auto* script = fade->gameObject->AddComponent<game::fadeScreenScript>();
    // The player and the script share ownership of the same clip, which keeps it alive after this
    // function returns.
    script->fadeCtrl = player;
    script->fadeAnimation = clip;
    hud.fadeScreen = fade->gameObject;
    fade->gameObject->SetActive(false);
}

// Fills the Hud in dependency order: the controls before the story timer, which needs the look
// area, and the pause button before the handlers that lock and unlock it.
void HomeCanvas(Hud& hud, engine::AudioSource* footsteps, engine::Transform* storyOnly) {
    engine::Canvas* canvas = engine::MakeCanvas("Canvas_WM", 0);
    RectTransform* root = engine::RootOf(canvas);
    hud.homeCanvas = canvas->gameObject;
    // The home stick and look area belong to the story side of the world, so they go when a
    // kitchen level switches that side off instead of showing under the kitchen's own. Drawn
    // below the home canvas, so its buttons stay over the look area.
    engine::Canvas* controlsCanvas = engine::MakeCanvas("Canvas_WM_Controls", -1);
    // Without a story root the controls canvas simply stays where it was made, so null is accepted
    // here.
    if (storyOnly)
        controlsCanvas->transform->SetParent(storyOnly, false);
    RectTransform* controlsRoot = engine::RootOf(controlsCanvas);
    // Both parents are the same here, so the merger goes off together with the stick and look area
    // when the story side is switched off.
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
    hud::MakeObjectiveCount(objective->rectTransform(), "InstructionsCount");
    objective->gameObject->SetActive(false);

    NarrationBox(hud, root);
    StoryTimer(hud, root);

    const hud::DialogueBox pause =
        hud::MakeDialogue(root, "PausePanel", "Paused", "ResumeButton", "Resume", 2);
    hud.pausePanel = pause.shade;
    hud.resumeButton = pause.button;
    engine::Button* home = hud::AddDialogueButton(pause, "MenuButton", "Home", 1);
    // What is stored is the question's "Leave" button, not the "Home" button in the pause panel.
    // Handlers added to `menuButton` therefore run only after the player has confirmed.
    hud.menuButton =
        hud::AskFirst(pause, home, "MenuAskPanel", "Leave this level?", "MenuYesButton", "Leave");
    hud::AddCloseButton(pause, hud.resumeButton);
    // While paused the pause button is not pressed again (Escape then resumes instead).
    engine::Button* pauseWidget = hud.pauseButtonWidget;
    pauseWidget->onClick.AddConfigured([pauseWidget] { pauseWidget->SetInteractable(false); });
    // Undoes the lock made by the pause button's own tap. The round close button gets here as
    // well, because it invokes Resume's click event.
    hud.resumeButton->onClick.AddConfigured([pauseWidget] { pauseWidget->SetInteractable(true); });

    FadeScreen(hud, root);
}

// Above every other canvas, so the end of a level reads and takes taps wherever it happens.
void OverlayCanvas(Hud& hud) {
    engine::Canvas* canvas = engine::MakeCanvas("Canvas_Overlay", 5);
    RectTransform* root = engine::RootOf(canvas);
    hud.overlayCanvas = canvas->gameObject;

    const hud::DialogueBox success =
        hud::MakeDialogue(root, "SuccessDialogue", "Level Complete!", "NextButton", "Next", 2);
    hud.successPanel = success.shade;
    hud.nextButton = success.button;
    hud.successHomeButton = hud::AddDialogueButton(success, "SuccessHomeButton", "Home", 1);
    // Fits between the title and the Home button. The box for two rows is 590 high: the time runs
    // from 180 to 250 below its top, and the Home button starts at 590 - 210 - 120 = 260.
    hud.successTime =
        engine::MakeText("TimeTaken", success.box, "", {Anchor::Top, {0, -180}, {820, 70}}, 44);

    // Fully opaque and made after the success dialogue, so it covers that dialogue even if both
    // are on.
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
    // Stretched over the whole track, with progress shown through the fill amount and not the
    // width. The bar therefore follows any change to the track's size.
    hud.loadingBar = engine::MakeImage("LoadingBar", track->rectTransform(),
                                       {Anchor::Stretch, {}, {}}, hud::kButton);
    hud.loadingBar->type = engine::ImageType::Filled;
    hud.loadingBar->fillMethod = engine::FillMethod::Horizontal;
    hud.loadingBar->SetFillAmount(0.0f);
    loading->gameObject->SetActive(false);
}

}  // namespace

// The result holds plain pointers to scene objects, so copies of it refer to the same widgets and
// it must not be used after those objects are destroyed. The home and kitchen builders are given
// the same footstep source.
Hud BuildHud(engine::AudioSource* footsteps, engine::Transform* storyOnly) {
    Hud hud;
    HomeCanvas(hud, footsteps, storyOnly);
    BuildCookingCanvas(hud, footsteps);
    OverlayCanvas(hud);
    return hud;
}

}  // namespace content
