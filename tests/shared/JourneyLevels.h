// The objective texts of the trips and the working day, in the order a player meets them.
#pragma once

#include <array>
#include <string_view>

namespace test_shared {

inline constexpr std::array<std::string_view, 6> kLeavingObjectives = {
    "Pick up the baby from the cot. ",
    "Put him in the carrycot.",
    "Now pick the carrycot.",
    "Go to the kitchen and pick his feeder.",
    "Go to your bedroom and collect car keys from the table.",
    "Now go to the main door to leave for work.",
};

inline constexpr std::array<std::string_view, 4> kDayCareJourneyObjectives = {
    "Put the baby cot in the car.",
    "Drive to the Day Care Center to drop the baby there. ",
    "Hold the race button to drive.",
    "You have reached the day Care Center.",
};

inline constexpr std::array<std::string_view, 2> kDayCareObjectives = {
    "Take the baby cot from the car.",
    "Go to Reception to leave your baby at Day Care Center.",
};

inline constexpr std::array<std::string_view, 2> kHotelWayObjectives = {
    "Get back to your car and drive to the hotel.",
    "Hold the race button to drive.",
};

inline constexpr std::array<std::string_view, 2> kHotelReceptionObjectives = {
    "Go to the reception to collect your card.",
    "Pick your card. ",
};

inline constexpr std::array<std::string_view, 2> kChefUniformObjectives = {
    "Go to the kitchen.",
    "Pick up the chef suit.",
};

inline constexpr std::array<std::string_view, 5> kOfficeUniformObjectives = {
    "Wear the office uniform.",       "Move towards the exit door",
    "Return the card to the counter", "Now drive back to the Daycare center",
    "Hold the race button to drive.",
};

inline constexpr std::array<std::string_view, 1> kBackToDayCareObjectives = {
    "Go inside the Daycare and ask about your kid.",
};

// "Tap and hold the drive button to drive home. " is written as she sits down, and the getting
// in hides the panel on the next frame, so no one reads it.
inline constexpr std::array<std::string_view, 6> kDaycareToHomeObjectives = {
    "Pick up the baby and leave for home",
    " Put down the baby on the left back seat",
    "Go inside the car ",
    "Hold the race button to drive.",
    "Pick up the baby cot from the car",
    "Go inside the Home",
};

// "Pick the Baby cot from the Car. " is replaced at once: she comes in with the cot in hand.
inline constexpr std::array<std::string_view, 3> kBackFromWorkObjectives = {
    "Put cot on changing Table",
    "Pick up the baby and put down him in the Crib",
    "Pick the feeder and place it on the Kitchen's Shelf",
};

}  // namespace test_shared
