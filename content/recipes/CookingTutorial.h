// CookingTutorial: the hints that teach a first-time cook the kitchen with the coffee.
//
// Under the recipe manager's tutorial root (off until the coffee starts): Tutorial_Refrences
// and CoffeeRecipe_Tutorial, the recipe screen's tap target ("LED") with its interaction,
// the spot at the coffee machine the footprints lead to, and on the cooking canvas the hint
// pieces: the pointing hand, the follow hint over the next thing to use, the black border with
// the instruction button and its hand, the joystick help and the skip button.
#pragma once

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {
class GameManager;
}

namespace content {

struct Hud;

// Builds the tutorial into `root` for the coffee whose recipe root is `coffeeRoot`.
void BuildCookingTutorial(engine::GameObject* root, const Hud& hud, game::GameManager* hub,
                          engine::GameObject* coffeeRoot, engine::GameObject* recipeScreen);

}  // namespace content
