/*
 * Holds the cooking menu's fixed texts and colours in two tables and hands them out as spans. The
 * cards are built once, on the first call, and kept for the rest of the program; the manager's
 * lines are a compile-time array. The texts are views of string literals, so callers may keep them
 * without copying. The recipe menu walks the cards twice and pairs the two passes by position, so
 * the order must not change between calls.
 */
#include "content/menu/RecipeCards.h"

#include <array>

namespace content {

namespace {

using R = game::Recipe;

constexpr glm::vec4 kWhite{0.96f, 0.96f, 0.94f, 1.0f};
constexpr glm::vec4 kGlass{0.78f, 0.88f, 0.95f, 1.0f};
constexpr glm::vec4 kPan{0.30f, 0.32f, 0.36f, 1.0f};
constexpr glm::vec4 kTin{0.55f, 0.36f, 0.22f, 1.0f};

// A function-local static, since the ingredient vectors are constructed at run time; the language
// makes that happen once, even with several threads. In each entry the first colour is the food,
// the second the vessel.
const std::vector<RecipeCard>& Cards() {
    static const std::vector<RecipeCard> cards = {
        {R::Coffee,
         "Coffee",
         "Brew a milky coffee",
         {0.55f, 0.35f, 0.20f, 1.0f},
         kWhite,
         {"Ground coffee", "Water in the kettle", "Milk", "Sugar", "A cup"}},
        {R::Strawberry_Shake,
         "Strawberry shake",
         "Blend a cold shake",
         {0.93f, 0.45f, 0.55f, 1.0f},
         kGlass,
         {"Strawberries", "Milk", "Sugar", "Ice cubes", "The blender", "A glass"}},
        {R::Scrambled_Egg,
         "Scrambled eggs",
         "Stir eggs in the pan",
         {0.98f, 0.85f, 0.30f, 1.0f},
         kPan,
         {"Eggs", "Butter", "Salt", "Black pepper", "The frying pan", "A plate"}},
        {R::Chocolate_Cake,
         "Chocolate cake",
         "Bake a cake in the oven",
         {0.40f, 0.24f, 0.14f, 1.0f},
         kTin,
         {"Flour", "Cocoa powder", "Eggs", "Sugar", "Butter", "The baking tin"}},
        {R::Prawn_Soup,
         "Prawn soup",
         "Simmer a prawn soup",
         {0.95f, 0.60f, 0.40f, 1.0f},
         kPan,
         {"Prawns", "Onion", "Garlic", "Stock", "Cream", "The soup pot"}},
        {R::Pizza_Fajita,
         "Fajita pizza",
         "Top and bake a pizza",
         {0.90f, 0.35f, 0.20f, 1.0f},
         {0.88f, 0.72f, 0.45f, 1.0f},
         {"Pizza dough", "Tomato sauce", "Chicken", "Peppers", "Cheese", "The oven tray"}},
        {R::Chees_Omelete,
         "Cheese omelette",
         "Fold a cheese omelette",
         {0.99f, 0.80f, 0.35f, 1.0f},
         kPan,
         {"Eggs", "Cheese", "Milk", "Salt", "The frying pan", "A plate"}},
        {R::Americano_Coffee,
         "Americano",
         "Brew a black coffee",
         {0.25f, 0.15f, 0.08f, 1.0f},
         kWhite,
         {"An espresso shot", "Hot water", "A cup"}},
    };
    return cards;
}

// The size is fixed at 5: a sixth line does not compile until it is raised, and a size above the
// number of lines leaves empty ones at the end.
constexpr std::array<std::string_view, 5> kManagerLines = {
    "Welcome to the hotel kitchen! I am Grant, the kitchen manager.",
    "Guests order all day long, and today you cook their dishes.",
    "Walk with the stick on the left and drag on the right to look around.",
    "See the screen on the wall? It shows the recipe of the dish you cook.",
    "What you need next always glows. Let us start with a coffee!",
};

}  // namespace

std::span<const RecipeCard> RecipeCards() {
    return Cards();
}

std::span<const std::string_view> ManagerLines() {
    return kManagerLines;
}

}  // namespace content
