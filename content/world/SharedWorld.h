// SharedWorld: the gameplay scene's world, the same for every level.
//
// The house, the roads, the day-care centre, the hotel with its reception and kitchen, the
// car and the player's rigs, built from primitives at real-world sizes (metres; a person is
// about 1.7 m, rooms about 4 by 4, doors 2 m high). Each part's builder fills the objects
// other parts wire to (the reference hub, the level bootstrap) into one record. Layout, seen
// from above with +Z north: the house at the origin, its main door facing south onto the main
// road; the day-care 80 m east along that road; the hotel 100 m south of the day-care; a back
// road closes the loop from the hotel to the house.
#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace engine {
class Camera;
class Collider;
class GameObject;
class Transform;
}  // namespace engine

namespace game {
class OffDiningTableProps;
}

namespace content {

// Where things stand, shared by the parts that meet there.
namespace place {
inline constexpr glm::vec3 House{0.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 MainDoor{4.0f, 0.0f, -4.0f};
inline constexpr glm::vec3 Driveway{4.0f, 0.0f, -9.0f};
inline constexpr glm::vec3 DayCare{88.0f, 0.0f, 2.0f};
inline constexpr glm::vec3 Hotel{88.0f, 0.0f, -124.0f};
inline constexpr float RoadZ = -14.0f;  // the main road, house to day-care
inline constexpr float RoadWidth = 7.0f;
}  // namespace place

struct SharedWorld {
    // The house.
    engine::GameObject* house = nullptr;
    engine::GameObject* homeEnvironment = nullptr;  // carries the dining props' volume
    game::OffDiningTableProps* diningProps = nullptr;
    engine::GameObject* mainDoor = nullptr;
    engine::GameObject* bedRoomDoor = nullptr;
    engine::GameObject* washRoomDoor = nullptr;
    engine::GameObject* babyRoom = nullptr;
    // Roads: the six journeys of the day.
    engine::GameObject* roads = nullptr;
    engine::GameObject* House_Daycare = nullptr;
    engine::GameObject* DayCare_Hotel = nullptr;
    engine::GameObject* Hotel_Home = nullptr;
    engine::GameObject* Home_Hotel = nullptr;
    engine::GameObject* Hotel_DayCare = nullptr;
    engine::GameObject* DayCare_Home = nullptr;
    // The day-care centre.
    engine::GameObject* dayCare = nullptr;
    engine::GameObject* mainDoorDayCare = nullptr;
    // The hotel.
    engine::GameObject* hotel = nullptr;
    engine::GameObject* reception = nullptr;
    engine::GameObject* kitchen = nullptr;
    engine::GameObject* kitchenStaticProps = nullptr;
    engine::GameObject* dummyKitchenWall = nullptr;
    engine::GameObject* kitchenDoorL = nullptr;
    engine::GameObject* kitchenDoorR = nullptr;
    std::vector<engine::GameObject*> kitchenProps;  // dummy utensils, interactables, dynamic
    // The car.
    engine::GameObject* car = nullptr;
    engine::Collider* carDoorColliders[4] = {};  // front left, front right, back left, back right
    // The player.
    engine::GameObject* thirdPerson = nullptr;
    engine::GameObject* thirdPersonCam = nullptr;
    engine::GameObject* fpsController = nullptr;
    engine::Camera* kitchenCamera = nullptr;
    // The people of the story: stand-ins the scripted scenes show and hide.
    engine::GameObject* homeLady = nullptr;
    engine::GameObject* officeLady = nullptr;
    engine::GameObject* chefLady = nullptr;
    engine::GameObject* newWorkingMother = nullptr;
    engine::GameObject* receptionistBoy = nullptr;
    engine::GameObject* receptionistLady = nullptr;
    engine::GameObject* dayCareGirl = nullptr;
    // Environment switch: what only the kitchen levels show, and what only the story shows.
    engine::GameObject* cookingData = nullptr;
    engine::GameObject* workingWomenData = nullptr;
};

// Each part builds under `parent` and fills its fields of `world`.
void BuildHouse(SharedWorld& world, engine::Transform* parent);
void BuildRoads(SharedWorld& world, engine::Transform* parent);
void BuildDayCare(SharedWorld& world, engine::Transform* parent);
void BuildHotel(SharedWorld& world, engine::Transform* parent);
void BuildCar(SharedWorld& world, engine::Transform* parent);
// The people of the story, each where the day first meets them.
void BuildPeople(SharedWorld& world, engine::Transform* parent);
// The player's body, camera and control rig.
void BuildPlayer(SharedWorld& world);

// The whole world: ground, sun, every part above.
SharedWorld BuildSharedWorld();

}  // namespace content
