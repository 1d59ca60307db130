// What the tests that play the drinks share: each drink's level and its objectives in order.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace test_shared {

struct Drink {
    std::string name;
    int level;  // index
    std::vector<std::string> objectives;
};

inline void PrintTo(const Drink& d, std::ostream* os) {
    *os << d.name;
}

inline const std::vector<Drink> kDrinks = {
    {"StrawberryShake",
     13,
     {
         "Open the fridge, pick a bowl full of strawberries and put them in the shaker.",
         "Now Open the freezer, Pick ice cubes, and put them into the shaker.",
         "Good! Now pick up the milk and pour it in the shaker.",
         "Good! Now pick up the sugar and add it in the shaker.",
         "Great! Now start the shaker.",
         "Almost Done! Pick the blender jug and pour shake in the glass.",
         "Pick up the cream cone, and add cream topping onto the shake.",
         "Shake is ready! Pick up the shake glass.",
         "Deliver the shake on the delivery window.",
     }},
    {"Americano",
     19,
     {
         "Pick up the coffee powder and pour it into the coffee machine.",
         "Pick up the water gallon and pour it into the coffee machine.",
         "Turn ON the coffee machine.",
         "Wait for the coffee to get done.",
         "Pick up the coffee and pour it into the cup.",
         "Pick up the tray.",
         "Deliver the Americano Coffee at the delivery window.",
     }},
};

}  // namespace test_shared
