// RecipeCards: what the cooking menu says about each recipe: the name on its card, a line on
// what is cooked, the colours of its picture, and the ingredients listed before it starts.
#pragma once

#include <glm/glm.hpp>
#include <span>
#include <string_view>
#include <vector>

#include "game/recipes/Recipe.h"

namespace content {

struct RecipeCard {
    game::Recipe recipe;
    std::string_view title;  // on the card and over the ingredients
    std::string_view line;   // what is cooked, under the title
    glm::vec4 dish;          // the food's colour in the picture
    glm::vec4 vessel;        // the cup, glass, plate or pan around it
    std::vector<std::string_view> ingredients;
};

// Every recipe in Recipe order.
std::span<const RecipeCard> RecipeCards();

// The kitchen's manager, first time in the kitchen; the fourth line is about the recipe screen.
std::span<const std::string_view> ManagerLines();

}  // namespace content
