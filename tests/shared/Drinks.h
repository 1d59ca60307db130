// What the tests that play the drinks share: each drink's level and its objectives in order.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace test_shared {

// Ties a level index to the objective texts expected while it is played, and supplies the tables
// for the coffee, the shake and the americano. A test picks an entry, plays the level it names and
// compares what appeared with the list, where order and exact spelling both count. PrintTo serves
// the test output, and kCoffeeTaught is both usable alone and the first entry of kDrinks.
struct Drink {
    std::string name;
    int level;  // index
    std::vector<std::string> objectives;
};

// GoogleTest finds this overload through the namespace of Drink and uses it when it prints a
// value, so a message shows "Americano" instead of the raw bytes of the struct.
inline void PrintTo(const Drink& d, std::ostream* os) {
    *os << d.name;
}

// The coffee as a first-time cook plays it: the tutorial's instruction and walk first.
inline const Drink kCoffeeTaught = {
    "CoffeeWithTutorial",
    12,
    {
        "Read the instruction to know what to do!",
        "Use the joystick and move to that location.",
        "Pick the kettle & place it in the coffee machine. (follow footsteps)",
        "Pick coffee powder & Put it in the coffee maker",
        "Great! Now pick up the sugar and add it in the coffee maker.",
        "Now Pick up the milk and pour it in the coffee maker.",
        "Turn ON the coffee maker.",
        "Wait for the coffee to get done.",
        "Almost Done! Pick up the kettle & pour some coffee in the cup.",
        "Pour the coffee into the cup",
        "Coffee Pouring....",
        "Pick up  the cup of coffee.",
        "Deliver the coffee on the delivery window",
    }};

// The first entry is a copy of kCoffeeTaught, which therefore has to stay defined above this line
// to be built first.
inline const std::vector<Drink> kDrinks = {
    kCoffeeTaught,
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
