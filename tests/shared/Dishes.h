// The dishes the bot cooks to the delivery window: each level and its objectives in order.
#pragma once

#include <vector>

#include "tests/shared/Drinks.h"

namespace test_shared {

// Lists the two baked dishes, ChocolateCake and Pizza, as data for playing a level and checking
// its objectives. Each entry reuses the Drink struct, so code that takes a drink takes a dish
// unchanged, and a test that prints one shows its name. The vector runs from the first step to the
// delivery: 18 texts for the cake at level index 15 and 16 for the pizza at index 17. Doubled
// spaces, the leading space before "Pick up vanilla extract" and spellings such as "untill" are
// part of the data, since a plain string comparison tells them apart. Every file that includes the
// header shares one vector.
inline const std::vector<Drink> kDishes = {
    {"ChocolateCake",
     15,
     {
         "Pick up an empty bowl from shelf and place it on table",
         "Pick up the cocoa powder and pour it into a bowl.",
         "Pick up the baking powder and add a teaspoon of baking powder in the bowl.",
         "Now Pickup the corn flour and add it to a bowl.",
         "Now open the fridge and take out an egg.",
         "Add egg into the bowl",
         "Pick up a milk bottle and pour some milk into the bowl.",
         " Pick up vanilla extract and pour it into the bowl.",
         "Pick up an egg beater and start mixing all the ingredients.",
         "Great! Now pick up  baking tray from the shelf and place it on the table.",
         "Pick up the bowl and pour the mixture in to the tray.",
         "Now pick the cake tray, open the oven, and place the tray in the oven.",
         "Now wait untill cake get fully baked",
         "Cake is ready! Pick up the cake and place it in on the plate for finishing.",
         "Now Pick up the cream cone and start adding cream toppings onto the cake.",
         "Now pick up cherries and place them on the cake.",
         "Wow! its looks YUMMY, pickup it up.",
         "Deliver the cake to the delivery window",
     }},
    {"Pizza",
     17,
     {
         "Pick tomato slices and place them in an empty bowl.",
         "Now pick up the pizza pan and place it on the middle table.",
         "Great, Now pick up pizza bread and place it in the pizza pan.",
         "Pick up the pizza sauce and apply it on top of pizza bread.",
         "Pick onion slices and place them on the pizza dough.",
         "Pick chicken chunks and place them on the pizza dough.",
         "Pick capsicum  slices and place them on the pizza dough.",
         "Pick Jalapenos  slices and place them on the pizza dough.",
         "Pick Tomato  slices and place them on the pizza dough.",
         "Pick cheese  slices and place them on the pizza dough.",
         "Pick Pizza pan and place it in the oven",
         "Wait for the pizza baking...",
         "Wow! Pizza is ready, take out the pizza from the oven.",
         "Place the pizza in the serving tray.",
         "Pick up the tray.",
         "Deliver the Pizza at the delivery window.",
     }},
};

}  // namespace test_shared
