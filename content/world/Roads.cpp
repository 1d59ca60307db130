// The roads: three stretches of asphalt in a loop (house - day-care - hotel - house) and the
// six journeys of the day over them. A journey is one object holding its waypoints, in driving
// order, and its destination; the story levels switch a journey on when the car sets off.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/Build.h"
#include "content/world/SharedWorld.h"
#include "engine/GameObject.h"

namespace content {

namespace {

// A straight road between two points on the ground, with a dashed centre line.
void Stretch(engine::Transform* parent, const std::string& name, glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = b - a;
    const float length = glm::length(d);
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    Build road = Build::Object(name, parent).At((a + b) * 0.5f).Euler({0, yaw, 0});
    Build::Object("Asphalt", road)
        .At({0, -0.04f, 0})
        .Box({place::RoadWidth, 0.08f, length + place::RoadWidth}, paint::Asphalt)
        .Solid();
    const int dashes = static_cast<int>(length / 6.0f);
    for (int k = 0; k < dashes; ++k)
        Build::Object("Dash" + std::to_string(k), road)
            .At({0, 0.01f, -length * 0.5f + 3.0f + 6.0f * static_cast<float>(k)})
            .Plane(0.15f, 2.5f, paint::Marking);
}

// A drive along straight legs between `corners` (the first is where the car stands), each
// bend rounded with points on an arc so the car turns a little at a time.
std::vector<glm::vec3> Rounded(const std::vector<glm::vec3>& corners, float radius) {
    constexpr int kArcPoints = 3;
    std::vector<glm::vec3> out{corners.front()};
    for (size_t k = 1; k + 1 < corners.size(); ++k) {
        const glm::vec3 in = corners[k] - corners[k - 1];
        const glm::vec3 on = corners[k + 1] - corners[k];
        // No more than half of either leg goes into the bend.
        const float r = std::min({radius, glm::length(in) * 0.5f, glm::length(on) * 0.5f});
        const glm::vec3 a = corners[k] - glm::normalize(in) * r;
        const glm::vec3 b = corners[k] + glm::normalize(on) * r;
        for (int p = 0; p <= kArcPoints; ++p) {
            const float t = static_cast<float>(p) / static_cast<float>(kArcPoints);
            // A quadratic curve through the bend: tangent to both legs at its ends.
            out.push_back((1 - t) * (1 - t) * a + 2 * (1 - t) * t * corners[k] + t * t * b);
        }
        // A point a little way down the next leg: the car leaves each waypoint a few metres
        // early, and this brings it back onto the middle of the road after the bend.
        const float settle = std::min(12.0f, glm::length(on) * 0.3f);
        if (settle > 6.0f)
            out.push_back(b + glm::normalize(on) * settle);
    }
    out.push_back(corners.back());
    return out;
}

// A journey: waypoints along `path` (the first is where the car starts), then "Destination".
// Each waypoint is a 4 m cube the car drives into: the next one is set as it gets that close,
// so it never brakes for a waypoint.
engine::GameObject* Journey(engine::Transform* parent, const std::string& name,
                            const std::vector<glm::vec3>& corners) {
    const std::vector<glm::vec3> path = Rounded(corners, 9.0f);
    Build route = Build::Object(name, parent).Off();
    for (size_t k = 1; k + 1 < path.size(); ++k)
        Build::Object("WayPoint" + std::to_string(k), route)
            .At(path[k] + glm::vec3(0, 1, 0))
            .BoxCollider({4.0f, 3.0f, 4.0f}, ColliderUse::Trigger);
    Build::Object("Destination", route)
        .At(path.back() + glm::vec3(0, 1, 0))
        .BoxCollider({3.0f, 3.0f, 3.0f}, ColliderUse::Trigger);
    return route;
}

}  // namespace

void BuildRoads(SharedWorld& w, engine::Transform* parent) {
    Build roads = Build::Object("Roads", parent);
    w.roads = roads;
    const float z = place::RoadZ;
    const glm::vec3 home{place::Driveway.x, 0, z};
    const glm::vec3 dayCare{place::DayCare.x, 0, z};
    const glm::vec3 hotelGate{place::Hotel.x, 0, place::Hotel.z + 16.0f};
    const glm::vec3 backCorner{home.x, 0, hotelGate.z};
    Stretch(roads.transform(), "MainRoad", home, dayCare);
    Stretch(roads.transform(), "HotelRoad", dayCare, hotelGate);
    Stretch(roads.transform(), "BackRoad", hotelGate, backCorner);
    Stretch(roads.transform(), "HomeLane", backCorner, home);

    // Where the car stands at each end: the driveway (nose to the road), the day-care's parking
    // and the hotel's entrance.
    const glm::vec3 driveway{place::Driveway.x, 0, place::Driveway.z};
    const glm::vec3 dayCarePark{place::DayCare.x, 0, place::DayCare.z - 10.0f};
    const glm::vec3 hotelDoor{place::Hotel.x - 5.0f, 0, hotelGate.z};
    const glm::vec3 homeGate = home;
    w.House_Daycare =
        Journey(roads.transform(), "House_Daycare", {driveway, homeGate, dayCare, dayCarePark});
    w.DayCare_Home = Journey(roads.transform(), "DayCare_Home",
                             {dayCarePark, dayCare, homeGate, driveway + glm::vec3(0, 0, -2.0f)});
    w.DayCare_Hotel =
        Journey(roads.transform(), "DayCare_Hotel", {dayCarePark, hotelGate, hotelDoor});
    w.Hotel_DayCare =
        Journey(roads.transform(), "Hotel_DayCare", {hotelDoor, hotelGate, dayCarePark});
    w.Hotel_Home =
        Journey(roads.transform(), "Hotel_Home", {hotelDoor, backCorner, homeGate, driveway});
    w.Home_Hotel =
        Journey(roads.transform(), "Home_Hotel", {driveway, homeGate, backCorner, hotelDoor});

    // Street lamps along the main road, every 20 m on the north verge.
    for (int k = 0; k < 5; ++k) {
        Build lamp = Build::Object("StreetLamp" + std::to_string(k), roads)
                         .At({home.x + 10.0f + 20.0f * static_cast<float>(k), 0, z + 5.0f});
        Build::Object("Pole", lamp).At({0, 2.5f, 0}).Cylinder(0.12f, 5.0f, paint::Steel).Solid();
        Build::Object("Light", lamp).At({0, 5.1f, 0}).Sphere(0.4f, paint::Marking);
    }
}

}  // namespace content
