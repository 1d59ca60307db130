// Journeys: the shared world's pieces the trips and the working day use.
//
// The baby and the carrycot as they pass from the crib to the car, the day-care's desk and
// back home; the car made drivable (its doors, the sit module with the mother getting in and
// out, the driving controller, the follow camera, the race button, and every journey's
// waypoints); the day-care girl who walks with a navigation agent; the hotel's card, uniforms
// and the kitchen's dummy doors. Every usable item starts out of play; a level script arms
// it. Fills the reference hub's fields. Comes after the home chores (it takes the player's
// hands from them).
#pragma once

namespace game {
class referenceManager;
}

namespace content {

struct Hud;
struct SharedWorld;

void BuildJourneys(const SharedWorld& world, const Hud& hud, game::referenceManager& hub);

// The race button's name, as the bot and the tests know it.
inline constexpr const char* kRaceButton = "RaceButton";

}  // namespace content
