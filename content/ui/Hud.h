// Hud: the gameplay scene's two canvases, laid out for a phone held in landscape.
//
// Both are made for a 1920 by 1080 reference screen and scale to the real one. The movement
// stick sits bottom-left where the left thumb rests; the right half of the screen is the look
// area; buttons sit bottom-right over the look area (later siblings catch touches first), and
// the pause button top-right, out of the look thumb's path.
//
// The home canvas ("Canvas_WM") carries the story side: objective panel, narration box,
// success dialogue, pause panel, loading panel and the opening fade. The kitchen canvas
// ("Canvas_Cooking") carries its own stick, look area and pause button, and stays off until a
// kitchen level switches it on. Each canvas has its input merger, off until the level
// bootstrap enables the one in use.
#pragma once

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {
class Controller_Marger;
}

namespace content {

// What the managers and the reference hub wire to.
struct Hud {
    // Home canvas.
    engine::GameObject* homeCanvas = nullptr;
    engine::GameObject* lookArea = nullptr;  // switched off while a countdown runs
    engine::GameObject* pauseButton = nullptr;
    engine::GameObject* pausePanel = nullptr;
    engine::Button* resumeButton = nullptr;
    engine::Button* menuButton = nullptr;
    engine::Button* pauseButtonWidget = nullptr;
    engine::GameObject* instructionsPanel = nullptr;
    engine::Text* dialogueText = nullptr;
    engine::GameObject* narrationBox = nullptr;
    engine::GameObject* successPanel = nullptr;
    engine::Button* nextButton = nullptr;
    engine::GameObject* loadingPanel = nullptr;
    engine::Image* loadingBar = nullptr;
    engine::Text* loadingText = nullptr;
    engine::Text* loadingHint = nullptr;
    engine::GameObject* fadeScreen = nullptr;
    game::Controller_Marger* homeInput = nullptr;
    // Kitchen canvas.
    engine::GameObject* cookingCanvas = nullptr;
    engine::Button* cookingPauseButton = nullptr;
    game::Controller_Marger* cookingInput = nullptr;
};

// Builds both canvases; footsteps play on `footsteps`.
Hud BuildHud(engine::AudioSource* footsteps);

}  // namespace content
