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

}  // namespace test_shared
