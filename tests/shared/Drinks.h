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
