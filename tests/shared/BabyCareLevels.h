// The objective texts of the baby-care levels and the home dinner, in the order a player
// meets them.
#pragma once

#include <array>
#include <string_view>

namespace test_shared {

// Spaces at either end, as in the first, fifth and sixth lines, are part of the text and must
// survive an edit for exact comparisons to match. The curly apostrophe takes three bytes in UTF-8,
// so size() exceeds the number of visible characters.
inline constexpr std::array<std::string_view, 7> kLevel6Objectives = {
    " Go to the baby’s room and remove the dirty diaper of the baby.",
    "Throw diaper in the trash bin in the corridor.",
    "Go to the washroom and wash your hands thoroughly.",
    "Go to the baby’s room and pick a new diaper from the table.",
    "Put on the diaper. ",
    " Open the Wardrobe to take the baby’s clothes.",
    "Dress up the baby now.",
};

// The first line mixes a curly and a straight apostrophe, so making them uniform would change the
// text.
inline constexpr std::array<std::string_view, 8> kLevel27Objectives = {
    "Go to the baby’s room and remove the baby's diaper.",
    "Throw the diaper in a trash bin of the lounge.",
    "Pick up the powder",
    "Sprinkle the powder on the baby",
    "Pick up the new diaper from the first drawer",
    "Put the diaper on the baby",
    "Pick up the Baby",
    "Put down the baby in Crib",
};

// The last two lines end in a space.
inline constexpr std::array<std::string_view, 4> kLevel28Objectives = {
    "Go to the baby's room and pick up the baby",
    "Place Baby On Changing Table",
    "Remove the cloth from the baby ",
    "Throw dirty clothes in cloth's basket ",
};

// The count is part of the type: an extra line fails to compile, while a missing one leaves an
// empty view at the end. The second line starts with a space.
inline constexpr std::array<std::string_view, 12> kLevel29Objectives = {
    "Go to Kitchen",
    " Pick up the chicken from the fridge",
    "Place it on the shelf",
    "Pick the salt from the shelf",
    "Sprinkle the salt on chicken",
    "Pick up the black pepper",
    "Sprinkle the pepper on chicken",
    "Pick up the chicken",
    "Place chicken in the oven",
    "Press the oven button to start oven",
    "Pick up the roasted chicken from the oven",
    "Place it on the dining table",
};

}  // namespace test_shared
