// Item_Types: what a pickable kitchen item is, which decides the hand slot it flies into.
//
// The values are stored in scene data, so they keep their numbers (and the game's spellings).
#pragma once

namespace game {

enum class Item_Types : int {
    Container_Sugar = 0,
    Container_Milk = 1,
    Coofee_Mug = 2,
    Coofee_Grains = 3,
    Baking_Pan = 4,
    Cocoa_Powder = 5,
    CoffeeKettle = 6,
    Bowl = 7,
    BakingPowder = 8,
    Eggs = 9,
    Liquid_Milk = 10,
    Vanilla_Extract = 11,
    Spoon = 12,
    Plate = 13,
    Blender_Jug = 14,
    Butter = 15,
    Fring_Pan = 16,
    Big_Spoon = 17,
    Salt = 18,
    Pepper = 19,
    Creem_Cone = 20,
    Cheeree = 21,
    Sauce_Pot = 22,
    OliveOil = 23,
    Tray = 24,
    Ketchap_Bottle = 25,
    Baking_Powder_Tin = 26,
    Knife = 27,
    Pizza_Pan = 28,
    Water = 29,
};

}  // namespace game
