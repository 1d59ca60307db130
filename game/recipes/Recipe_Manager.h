// Recipe_Manager: starts the recipe a kitchen level cooks.
//
// One lives in the gameplay scene; the level bootstrap calls Start_New_Recipe once while a
// kitchen level loads. It switches on every recipe object of that recipe (whose script then
// runs the level), shows the HUD's stick and look area, and for the coffee starts the cooking
// tutorial. It has no per-frame work.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "game/recipes/Recipe.h"
#include "game/recipes/Recipe_Holder.h"

namespace engine {
class GameObject;
}

namespace game {

class UI_Handler;

class Recipe_Manager : public engine::Behaviour {
public:
    // The recipe being cooked; set by Start_New_Recipe.
    Recipe _Current_Recipe = Recipe::Coffee;
    // Every recipe object in the kitchen.
    std::vector<Recipe_Holder> All_Recipies;
    // The cooking tutorial's root, off until the coffee starts.
    engine::GameObject* _Tutorial_ref = nullptr;
    // The kitchen's recipe screens; each carries a GlowingMaterial_Setting_Cooking.
    std::vector<engine::GameObject*> LED_Screens;
    // The kitchen HUD whose stick and look area a start shows.
    UI_Handler* _UI_Handler = nullptr;

    // Remembers `_This_Recipe`, switches on its recipe objects and the HUD controls.
    void Start_New_Recipe(Recipe _This_Recipe);
    // Adds (true) or removes the glow of every recipe screen, in list order.
    void Make_LED_Screen_Glow(bool Activate);

    void VisitReferences(engine::ReferenceVisitor& v) override;
};

}  // namespace game
