// What the tests that play the scrambled eggs share: its level and its objectives in order.
#pragma once

#include <string>
#include <vector>

#include "content/LevelTable.h"

namespace test_shared {

// The banner's texts, step by step, from the empty pan to the delivery window.
inline const std::vector<std::string> kScrambledEggsObjectives = {
    "Pick up an empty pan from the shelf and place it on the stove.",
    "Turn ON the stove.",
    "Pick up the butter slice from the plate and place it on the Pan",
    "Pick eggs from the bowl and crack them into the other bowl.",
    "Pick up the egg mixer and beat the eggs",
    "Pick the bowl and pour all eggs mixture into the hot pan.",
    "Pick the spatula and keep stirring untill the eggs cook completely",
    "Pick up the plate and place it on the middle table.",
    "Pick up the salt and pepper and season the eggs",
    "Pick up the plate.",
    "Deliver the scrambled eggs to the delivery window.",
};

// The level that cooks the scrambled eggs (nullptr if the table lost it).
inline const content::LevelEntry* ScrambledEggsLevel() {
    for (const content::LevelEntry& e : content::Levels())
        if (e.recipe == game::Recipe::Scrambled_Egg)
            return &e;
    return nullptr;
}

}  // namespace test_shared
