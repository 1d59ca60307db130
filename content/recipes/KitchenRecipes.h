// KitchenRecipes: the recipe objects of the hotel kitchen, one builder per recipe.
//
// Each recipe root is built switched off under the kitchen's recipe group, with its script,
// its Item_Manager, its items, targets, action copies and food states, and the wiring of
// every scene event to its step. The recipe manager switches a root on when its level starts.
#pragma once

#include <string>
#include <vector>

#include "content/Build.h"
#include "game/recipes/Recipe_Holder.h"

namespace engine {
class Transform;
}

namespace game {
class Delivery_Receiver;
class Utensils_Refrences;
}  // namespace game

namespace content {

// What the recipe builders stand on.
struct RecipeSite {
    // "HotelKitchen": the stations are at "StaticProps/Stations/..." below it.
    engine::Transform* kitchen = nullptr;
    // Parent of the recipe roots (inside the kitchen's cooking group).
    engine::Transform* recipes = nullptr;
    // The kitchen's utensil set (may be null in small test scenes).
    game::Utensils_Refrences* utensils = nullptr;
    // The kitchen look camera (GameManager.Main_Camera): hand slots hang below it.
    engine::Transform* lookCamera = nullptr;
    // The delivery window; its Delivery_Main_Object carries the Receive_item_Behaviour the
    // finished dish is placed on.
    game::Delivery_Receiver* delivery = nullptr;
};

// A recipe's root under the site's recipe group, standing on the kitchen's own frame, so every
// place of the recipe reads in kitchen space.
Build RecipeRoot(const RecipeSite& site, std::string name);

// Builds every recipe root of the kitchen (switched off) and returns their holders.
std::vector<game::Recipe_Holder> BuildKitchenRecipes(const RecipeSite& site);

}  // namespace content
