// Hud: the gameplay scene's canvases, laid out for a phone held in landscape.
//
// All are made for a 1920 by 1080 reference screen and scale to the real one. The movement
// stick sits bottom-left where the left thumb rests; the right half of the screen is the look
// area; buttons sit bottom-right over the look area (later siblings catch touches first), and
// the pause button top-right, out of the look thumb's path.
//
// The home canvas ("Canvas_WM", order 0) carries the story side: objective panel, narration
// box, pause panel and the opening fade. The kitchen canvas ("Canvas_Cooking", order 1, see
// KitchenHud.h) carries the kitchen HUD and stays off until a kitchen level switches it on; it
// draws over the home canvas, whose controls stay on beneath it. The success dialogue and the
// loading panel end every kind of level, so they sit on a canvas of their own
// ("Canvas_Overlay", order 5) above both: whichever canvas is in use, the dialogue's Next
// button takes the tap and the loading panel covers the whole screen. Each control canvas has
// its input merger, off until the level bootstrap enables the one in use.
#pragma once

#include <glm/glm.hpp>

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Image;
class Joystick;
class RectTransform;
class Text;
class Transform;
class TouchField;
}  // namespace engine

namespace game {
class Controller_Marger;
class Objective_FewSec;
class Timer_Scripts;
class UI_Handler;
class narrationHandler;
class timerCount;
}  // namespace game

namespace content {

namespace hud {
// The aim reticle: a dark ring round a dot, under every button and catching no touch; off
// until its Aim_Reticle shows it.
struct Reticle {
    engine::RectTransform* rect = nullptr;
    engine::Image* dot = nullptr;
};
}  // namespace hud

// What the managers and the reference hub wire to.
struct Hud {
    // Home canvas.
    engine::GameObject* homeCanvas = nullptr;
    engine::GameObject* lookArea = nullptr;  // switched off while a countdown runs
    engine::GameObject* pauseButton = nullptr;
    engine::GameObject* pausePanel = nullptr;
    engine::Button* resumeButton = nullptr;
    engine::Button* menuButton = nullptr;  // the pause panel's Home, once asked ("MenuYesButton")
    engine::Button* pauseButtonWidget = nullptr;
    engine::GameObject* instructionsPanel = nullptr;
    engine::Text* dialogueText = nullptr;
    engine::GameObject* narrationBox = nullptr;  // carries `narration`; off at start
    game::narrationHandler* narration = nullptr;
    engine::Button* narrationNextButton = nullptr;
    engine::GameObject* fadeScreen = nullptr;  // carries fadeScreenScript
    engine::GameObject* storyTimer = nullptr;  // the story countdown, off at start
    game::timerCount* storyTimerCount = nullptr;
    game::Controller_Marger* homeInput = nullptr;
    // Overlay canvas.
    engine::GameObject* overlayCanvas = nullptr;
    engine::GameObject* successPanel = nullptr;  // "SuccessDialogue"
    engine::Button* nextButton = nullptr;
    engine::Button* successHomeButton = nullptr;  // "SuccessHomeButton"
    engine::Text* successTime = nullptr;          // "TimeTaken"
    engine::GameObject* loadingPanel = nullptr;
    engine::Image* loadingBar = nullptr;
    engine::Text* loadingText = nullptr;
    engine::Text* loadingHint = nullptr;
    // Kitchen canvas (KitchenHud.h builds it).
    engine::GameObject* cookingCanvas = nullptr;
    game::Controller_Marger* cookingInput = nullptr;
    game::UI_Handler* uiHandler = nullptr;     // on the canvas object
    game::Objective_FewSec* banner = nullptr;  // "Objective_Banner", text "Objective_Text"
    game::Timer_Scripts* timer = nullptr;      // "Cooking_Timer", off until started
    engine::Button* cookingPauseButton = nullptr;
    hud::Reticle cookingReticle;                      // "Kitchen_Reticle"
    engine::RectTransform* cookingPointer = nullptr;  // "Kitchen_Goal_Pointer"
    // Its menus: the UI_Handler handlers are bound; the scene adds the gameplay flow's steps.
    engine::Button* cookingResumeButton = nullptr;
    engine::Button* cookingRestartButton = nullptr;    // once asked ("Restart_Yes_Button")
    engine::Button* cookingPauseHomeButton = nullptr;  // once asked ("Home_Yes_Button")
    engine::Button* levelCompleteNextButton = nullptr;
    engine::Button* levelCompleteHomeButton = nullptr;
    engine::Button* levelFailRestartButton = nullptr;
    engine::Button* levelFailHomeButton = nullptr;
};

// Builds every canvas; footsteps play on `footsteps`. The home stick and look area go below
// `storyOnly` (what only the story shows), so they are gone in kitchen levels.
Hud BuildHud(engine::AudioSource* footsteps, engine::Transform* storyOnly);

// The pieces both control canvases are made of.
namespace hud {

inline constexpr glm::vec4 kPanel{0.05f, 0.07f, 0.12f, 0.78f};
inline constexpr glm::vec4 kButton{0.96f, 0.62f, 0.22f, 1.0f};
inline constexpr glm::vec4 kShade{0.0f, 0.0f, 0.0f, 0.55f};

struct Controls {
    engine::Joystick* stick = nullptr;
    engine::TouchField* look = nullptr;
    game::Controller_Marger* merger = nullptr;  // off until the level bootstrap enables it
};
// Look area on the right half and the stick bottom-left, under `parent`; the merger that
// publishes them goes under `mergerParent`, so hiding the controls never freezes its output.
Controls MakeControls(engine::RectTransform* parent, engine::RectTransform* mergerParent,
                      engine::AudioSource* footsteps);
// The round pause button, top-right.
engine::Button* MakePauseButton(engine::RectTransform* parent, const char* name);

Reticle MakeReticle(engine::RectTransform* parent, const char* name);
// The edge arrow of a Goal_Marker (its "Text" child shows the way); off at start.
engine::RectTransform* MakeGoalPointer(engine::RectTransform* parent, const char* name);

// The "3 / 11" tab under the right end of an objective panel, with its Objective_Counter on
// the panel; hidden until a level script that declares its count writes an objective.
engine::Text* MakeObjectiveCount(engine::RectTransform* panel, const char* name);

// A centred dialogue box over a dimmed screen, with a title and a first (highlighted) button at
// the bottom, tall enough for `rows` buttons; off at start.
struct DialogueBox {
    engine::GameObject* shade = nullptr;
    engine::RectTransform* box = nullptr;
    engine::Button* button = nullptr;
};
DialogueBox MakeDialogue(engine::RectTransform* parent, const char* name, const char* title,
                         const char* buttonName, const char* label, int rows = 1);
// A further button in a dialogue box, `row` rows above the first one.
engine::Button* AddDialogueButton(const DialogueBox& dialogue, const char* name, const char* label,
                                  int row);

// A round close button in the box's top-right corner, named "Pause" as the Escape key's
// binding is: Escape, or a tap on it, does what `closer` does.
engine::Button* AddCloseButton(const DialogueBox& dialogue, engine::Button* closer);

// Makes `asking` ask before it throws the level away: its tap opens a question over the
// dialogue (`panel`, titled `question`) whose first button ("<panel>_No") keeps playing and
// whose second (`yesName`, labelled `yesLabel`) is returned: wire what `asking` stood for to it.
engine::Button* AskFirst(const DialogueBox& dialogue, engine::Button* asking, const char* panel,
                         const char* question, const char* yesName, const char* yesLabel);

}  // namespace hud

}  // namespace content
