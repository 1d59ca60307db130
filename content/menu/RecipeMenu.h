// RecipeMenu: the cooking menu's canvas, the front page of the menu scene.
//
// The home panel shows both ways into the game side by side: the story (its button opens the
// level selection, which the menu scene adds) and the cooking mode (the recipe cards, and tap
// to continue with the recipe to cook next), with the music switch, rate-us, more apps and
// Quit. The other panels are the recipe cards in a scroll view, one ingredients view per
// recipe with its start button, the loading bar and the kitchen manager's dialog. The canvas
// survives the load into the kitchen, where the dialog runs over the kitchen the first time.
//
// Like the level selection, the canvas is 1080 units high on every screen (one dp is three
// units); the home and ingredients panels keep to the middle 1440, the cards stretch.
#pragma once

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {
class UI_Handler_MainMenu;
}

namespace content {

struct RecipeMenu {
    game::UI_Handler_MainMenu* menu = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* homePanel = nullptr;
    engine::Button* storyButton = nullptr;  // "PlayButton": the level selection
    engine::Button* quitButton = nullptr;
};

// Builds the cooking menu's canvas with every panel, the home panel showing.
RecipeMenu BuildRecipeMenu();

}  // namespace content
