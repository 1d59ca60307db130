#include "content/LevelTable.h"

#include <array>

namespace content {

namespace {

// Flag sets the table is written in. Every story level plays in the shared world's home shape
// (IsHomeLevel); only the hotel kitchen levels do not.
constexpr LevelFlags kIndoors{
    .IsHomeLevel = true, .isBabyInCribe = true, .isClothOnBaby = true, .CarInUsed = false};
// Indoors with the baby's clothes off (a diaper or clothes change).
constexpr LevelFlags kBabyUndressed{
    .IsHomeLevel = true, .isBabyInCribe = true, .isClothOnBaby = false, .CarInUsed = false};
// Leaving the house: the baby goes with her, the door by the checkpoint is used.
constexpr LevelFlags kLeaving{.IsHomeLevel = true,
                              .isBabyInCribe = true,
                              .isClothOnBaby = true,
                              .CarInUsed = true,
                              .mainDoorOpen = true};
// Out with the car: far view, the house's props hidden, the baby room empty.
constexpr LevelFlags kOutside{.IsHomeLevel = true,
                              .isClothOnBaby = true,
                              .CarInUsed = true,
                              .isRoadLevel = true,
                              .OffHomeProps = true};
// Out with the car at the hotel.
constexpr LevelFlags kAtHotel{.IsHomeLevel = true,
                              .isClothOnBaby = true,
                              .CarInUsed = true,
                              .isNeedToOnHotelData = true,
                              .isRoadLevel = true,
                              .OffHomeProps = true};
// Coming home from the car with the baby: the main door must let her in.
constexpr LevelFlags kHomecoming{.IsHomeLevel = true,
                                 .isBabyInCribe = true,
                                 .isClothOnBaby = true,
                                 .CarInUsed = true,
                                 .isRoadLevel = true,
                                 .mainDoorOpen = true};
// Cooking at home in the evening.
constexpr LevelFlags kHomeRecipe{.IsHomeLevel = true,
                                 .isRecipeInHome = true,
                                 .isBabyInCribe = true,
                                 .isClothOnBaby = true,
                                 .CarInUsed = false};

constexpr LevelFlags Kitchen(int recipeTexture) {
    return {.IsHomeLevel = false,
            .RecipeTEXTUREId = recipeTexture,
            .isClothOnBaby = true,
            .CarInUsed = false,
            .isNeedToOnHotelData = true,
            .OffHomeProps = true};
}

constexpr LevelEntry Story(int index, std::string_view script, LevelKind kind, LevelFlags flags,
                           std::string_view summary, std::string_view name) {
    return {index, script, kind, flags, std::nullopt, LevelRoot::Template, false, summary, name};
}

// A recipe of the hotel kitchen; its LED screens show the picture of the same number.
constexpr LevelEntry Cook(int index, std::string_view script, game::Recipe recipe,
                          std::string_view summary, std::string_view name) {
    return {index,
            script,
            LevelKind::Kitchen,
            Kitchen(static_cast<int>(recipe)),
            recipe,
            LevelRoot::PrePlaced,
            false,
            summary,
            name};
}

// A level whose script and content are built: the menu and --level load it.
constexpr LevelEntry Playable(LevelEntry entry) {
    entry.available = true;
    return entry;
}

constexpr LevelEntry ExtraKitchen(int index, std::string_view script, std::string_view summary,
                                  std::string_view name) {
    return {index,       script,       LevelKind::Kitchen,
            Kitchen(-1), std::nullopt, LevelRoot::Template,
            false,       summary,      name};
}

using K = LevelKind;
using R = game::Recipe;

constexpr std::array kTable{
    // Morning at home: levels 1 to 12 are the numbered scripts.
    Playable(Story(0, "Level1_Start", K::Home, kIndoors, "Wake up, wash the face, brush the teeth",
                   "Wake up")),
    Playable(Story(1, "level2_Toast", K::Home, kIndoors,
                   "Breakfast: toast with jam and a milkshake", "Toast")),
    Playable(Story(2, "level3_Dishwash", K::Home, kIndoors, "Wash the breakfast dishes", "Dishes")),
    Playable(Story(3, "level4_feeder", K::Home, kIndoors, "Prepare the baby's feeder", "Feeder")),
    Playable(Story(4, "Level5_ChangeClothes", K::Home, kIndoors, "Change into the office dress",
                   "Dress up")),
    Playable(Story(5, "Level6_DiaperChange", K::Home, kBabyUndressed,
                   "Change the baby's diaper and clothes", "Diaper")),
    Playable(Story(6, "Level7_Leaving", K::Home, kLeaving,
                   "Leave home with the baby in the carrycot", "Leave home")),
    Playable(Story(7, "level8_DayCareJourney", K::Road, kOutside, "Drive to the day-care centre",
                   "To daycare")),
    Playable(Story(8, "Level9_DayCare", K::Home, kOutside, "Hand the baby over at the day-care",
                   "At daycare")),
    Playable(Story(9, "Level10_HotelWay", K::Road, kAtHotel, "Drive to the hotel", "To the hotel")),
    Playable(Story(10, "Level11_HotelReception", K::Home, kAtHotel,
                   "Collect the card at the reception", "Check in")),
    Playable(Story(11, "Level12_WearingChef_Uniform", K::Home, kAtHotel, "Put on the chef uniform",
                   "Chef uniform")),
    // The shift in the hotel kitchen: the eight recipes in Recipe order, pre-placed.
    Playable(Cook(12, "Coffee_Recipie", R::Coffee, "Brew a coffee", "Coffee")),
    Playable(Cook(13, "Strawberry_Shake", R::Strawberry_Shake, "Blend a strawberry shake",
                  "Berry shake")),
    Playable(Cook(14, "Scrambled_Eggs", R::Scrambled_Egg, "Cook scrambled eggs", "Eggs")),
    Playable(Cook(15, "Cake_Recipe", R::Chocolate_Cake, "Bake a chocolate cake", "Cake")),
    Cook(16, "Prawns_Soop", R::Prawn_Soup, "Cook a prawn soup", "Prawn soup"),
    Playable(Cook(17, "Pizza_Recipe", R::Pizza_Fajita, "Bake a fajita pizza", "Pizza")),
    Cook(18, "Cheese_Omelette", R::Chees_Omelete, "Cook a cheese omelette", "Omelet"),
    Playable(
        Cook(19, "Americano_Coffee", R::Americano_Coffee, "Brew an Americano", "Black coffee")),
    ExtraKitchen(20, "ChickenCorn_Soup", "Cook a chicken-corn soup", "Corn soup"),
    // Evening: out of the kitchen, back for the baby, home.
    Playable(Story(21, "Level22_WearingOfficeUniform", K::Road, kAtHotel,
                   "Change back, return the card, drive to the day-care", "Off duty")),
    Playable(Story(22, "BackToDayCare", K::Home, kOutside, "Collect the baby at the day-care",
                   "Fetch baby")),
    Playable(
        Story(23, "DaycareToHome", K::Road, kOutside, "Drive home with the baby", "Drive home")),
    Playable(
        Story(24, "BackFromWork", K::Home, kHomecoming, "Settle the baby at home", "Settle in")),
    Playable(Story(25, "LevelDressChange", K::Home, kIndoors, "Change out of the office dress",
                   "Home clothes")),
    Playable(Story(26, "ChangeDiaper", K::Home, kIndoors, "Change the diaper at the changing table",
                   "Diaper again")),
    Playable(Story(27, "ChangeDiaperAndCloth", K::Home, kBabyUndressed,
                   "Put the baby into night clothes", "Bedtime")),
    Playable(Story(28, "roastedChicken", K::Home, kIndoors, "Roast a chicken for dinner",
                   "Roast chicken")),
    LevelEntry{29, "MakeCoffeAtHome", K::Home, kHomeRecipe, std::nullopt, LevelRoot::Template,
               false, "Make a coffee at home", "Home coffee"},
    ExtraKitchen(30, "Baked_Trout_Recipe", "Bake a trout (a kitchen level that only opens)",
                 "Baked trout"),
};

// The index is the position: a table edit that breaks this fails to compile.
constexpr bool IndexesInOrder() {
    for (size_t k = 0; k < kTable.size(); ++k)
        if (kTable[k].index != static_cast<int>(k))
            return false;
    return true;
}
static_assert(IndexesInOrder(), "level indexes must run 0, 1, 2... in table order");

}  // namespace

std::span<const LevelEntry> Levels() {
    return kTable;
}

int TotalLevels() {
    return static_cast<int>(kTable.size());
}

const LevelEntry* FindLevel(int index) {
    if (index < 0 || index >= TotalLevels())
        return nullptr;
    return &kTable[static_cast<size_t>(index)];
}

std::string_view KindName(LevelKind kind) {
    switch (kind) {
        case LevelKind::Home:
            return "home";
        case LevelKind::Road:
            return "road";
        case LevelKind::Kitchen:
            return "kitchen";
    }
    return "home";
}

std::string TemplateName(int index) {
    return "Level" + std::to_string(index);
}

}  // namespace content
