// Recipe: the eight recipes of the hotel kitchen, by the value stored everywhere.
//
// The value is what the recipe lock file, the recipe menu, the level roots and the tutorials
// share, so the numbers never change. The name table is for people: logs and the app's
// `--recipe NAME`; names are written exactly as the game writes them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

enum class Recipe : std::int32_t {
    Coffee = 0,
    Strawberry_Shake = 1,
    Scrambled_Egg = 2,
    Chocolate_Cake = 3,
    Prawn_Soup = 4,
    Pizza_Fajita = 5,
    Chees_Omelete = 6,
    Americano_Coffee = 7,
};

// Every recipe's name, indexed by its value.
inline constexpr std::array<std::string_view, 8> kRecipeNames = {
    "Coffee",     "Strawberry_Shake", "Scrambled_Egg", "Chocolate_Cake",
    "Prawn_Soup", "Pizza_Fajita",     "Chees_Omelete", "Americano_Coffee",
};

// The recipe's name, or "" for a value outside the enumeration.
constexpr std::string_view RecipeName(Recipe recipe) {
    const auto value = static_cast<std::int32_t>(recipe);
    if (value < 0 || value >= static_cast<std::int32_t>(kRecipeNames.size()))
        return {};
    return kRecipeNames[static_cast<std::size_t>(value)];
}

// The recipe of that exact name (case matters), or nullopt.
constexpr std::optional<Recipe> RecipeFromName(std::string_view name) {
    for (std::size_t k = 0; k < kRecipeNames.size(); ++k)
        if (kRecipeNames[k] == name)
            return static_cast<Recipe>(k);
    return std::nullopt;
}

}  // namespace game
