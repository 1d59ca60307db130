// Level 10: the day-care girl takes the baby in; back to the car and the drive to the hotel.
#include "game/story/Level10_HotelWay.h"

#include "content/Build.h"
#include "content/levels/StoryLevels.h"
#include "content/story/StoryKit.h"
#include "content/world/SharedWorld.h"
#include "engine/GameObject.h"

namespace content {

void BuildLevel10_HotelWay(engine::GameObject& rootObject) {
    Build root(&rootObject);
    const glm::vec3 d = place::DayCare;
    Build car = Build::Object("carPos", root).At(d + glm::vec3(0, 0, -10.0f)).Euler({0, 180, 0});
    // At the desk, turning to go; the girl behind it goes into the nap room with the baby.
    Build init =
        Build::Object("initPos", root).At(d + glm::vec3(0.4f, 0, -0.9f)).Euler({20, 170, 0});
    Build girl =
        Build::Object("dayCareLadyPos", root).At(d + glm::vec3(0.5f, 0, 1.3f)).Euler({0, 90, 0});
    Build napRoom = Build::Object("towardsObject", root).At(d + glm::vec3(3.2f, 0, 4.0f));
    // Moved to the driver's door when the level starts.
    Build atCar = story::Checkpoint("checkPoint", root.transform(), d + glm::vec3(0, 0, -10.0f),
                                    {1.4f, 2.0f, 1.4f});
    root.Add<game::Level10_HotelWay>([&](game::Level10_HotelWay& s) {
        s.groundCornerA = d + glm::vec3(-3.0f, -0.5f, -13.0f);
        s.groundCornerB = d + glm::vec3(5.0f, 3.0f, 5.5f);
        s.carPos = car.transform();
        s.initPos = init.transform();
        s.dayCareLadyPos = girl.transform();
        s.towardsObject = napRoom.transform();
        s.checkPoint = atCar;
        s.doorOpen = story::Swing("NapRoomDoor_Open", 0.0f, -90.0f, 0.8f);
        s.doorClose = story::Swing("NapRoomDoor_Close", -90.0f, 0.0f, 0.8f);
    });
}

}  // namespace content
