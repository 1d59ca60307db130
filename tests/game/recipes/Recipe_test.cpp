/*
 * Pins the recipe enumeration to its stored numbers and names, and checks the lookup in both
 * directions, including input that matches nothing.
 */
#include "game/recipes/Recipe.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace game;

namespace {

TEST(Recipe, ValuesAndNamesMatchTheStoredOnes) {
    const struct {
        std::int32_t value;
        std::string_view name;
    } cases[] = {
        {0, "Coffee"},     {1, "Strawberry_Shake"}, {2, "Scrambled_Egg"}, {3, "Chocolate_Cake"},
        {4, "Prawn_Soup"}, {5, "Pizza_Fajita"},     {6, "Chees_Omelete"}, {7, "Americano_Coffee"},
    };
    for (const auto& c : cases) {
        const auto recipe = static_cast<Recipe>(c.value);
        EXPECT_EQ(RecipeName(recipe), c.name);
        EXPECT_EQ(RecipeFromName(c.name), recipe) << c.name;
    }
    static_assert(static_cast<std::int32_t>(Recipe::Americano_Coffee) == 7);
}

TEST(Recipe, UnknownNamesAndValuesHaveNoMatch) {
    // Lookup is exact: different case, a trailing space, an extra letter or a number in text form
    // all fail. Values outside 0 to 7 give an empty name.
    for (std::string_view name : {"", "coffee", "Coffee ", "Chees_Omelette", "8"})
        EXPECT_EQ(RecipeFromName(name), std::nullopt) << '"' << name << '"';
    EXPECT_EQ(RecipeName(static_cast<Recipe>(8)), "");
    EXPECT_EQ(RecipeName(static_cast<Recipe>(-1)), "");
}

}  // namespace
