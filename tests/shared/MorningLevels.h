// The objective texts of the first two story levels, in the order a player meets them.
#pragma once

#include <array>
#include <string_view>

namespace test_shared {

inline constexpr std::array<std::string_view, 3> kLevel1Objectives = {
    "Go to the wash basin in the washroom.",
    "Pick up the toothbrush.",
    "Pick up the toothpaste.",
};

inline constexpr std::array<std::string_view, 14> kLevel2Objectives = {
    "Go to the kitchen and prepare breakfast for yourself.",
    "Pick up the Bread toasts ",
    "Put bread toast in a toaster.",
    "Open the fridge door.",
    "Pick up the jam bottle.",
    "Put a jam bottle on the shelf.",
    "Pick one loaf of bread from the toaster.",
    " Pick a knife to apply jam on it.",
    "Put a toast on the plate.",
    "Pick the second loaf from the toaster.",
    " Put this on top of the other toast on the plate.",
    "Open the fridge and take a milk shake.",
    "Pick a toast plate.",
    "Place it on the dining table. ",
};

}  // namespace test_shared
