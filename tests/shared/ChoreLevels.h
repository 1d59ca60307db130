// The objective texts of the dishes, feeder and dressing levels, in the order a player meets
// them (the dressing level as played with the first dress).
#pragma once

#include <array>
#include <string_view>

namespace test_shared {

inline constexpr std::array<std::string_view, 6> kDishwashObjectives = {
    "Pick up the glass and plate from the table.",
    "Go to the sink to wash them.",
    "Pick a plate.",
    "Washing \u2026",
    "Now pick up this glass to wash. ",
    "Washing... ",
};

inline constexpr std::array<std::string_view, 10> kFeederObjectives = {
    "Pick feeder from the kitchen's shelf",
    "Go to sink to wash it.",
    "washing feeder...",
    "Move to the shelf again.",
    "Put the feeder on a shelf.",
    "Remove feeder cap. ",
    "Pick a water bottle and pour water into the feeder.",
    "Pouring... ",
    "Add formula milk into the feeder.",
    "Put the cap back on the feeder.",
};

inline constexpr std::array<std::string_view, 2> kChangeClothesObjectives = {
    "Go to your room and pick an office dress from the wardrobe.",
    " Now go to the washroom to change clothes.",
};

inline constexpr std::array<std::string_view, 2> kDressChangeObjectives = {
    "Open the cupboard & pick the dress. ",
    "Now Go to washroom to change the dress. ",
};

}  // namespace test_shared
