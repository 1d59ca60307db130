// Level 24: the carrycot from the day-care's desk into the car, the drive home, and in at the
// main door.
#include "game/story/DaycareToHome.h"

#include "content/Build.h"
#include "content/levels/StoryLevels.h"
#include "content/story/StoryKit.h"
#include "content/world/SharedWorld.h"
#include "engine/GameObject.h"

namespace content {

void BuildDaycareToHome(engine::GameObject& rootObject) {
    Build root(&rootObject);
    const glm::vec3 d = place::DayCare;
    // At the desk, where the girl put the baby down.
    Build start = Build::Object("levelStartPos", root).At(d + glm::vec3(0.8f, 0, -0.5f));
    Build car =
        Build::Object("carStartPos", root).At(d + glm::vec3(0, 0, -10.0f)).Euler({0, 180, 0});
    // The parked car's shape, for the way round it to the back seat and the driver's door.
    Build parked = Build::Object("ParkedCar", car)
                       .BoxCollider({1.9f, 1.5f, 4.3f}, ColliderUse::Solid, {0, 0.75f, 0})
                       .Off();
    // On the garden path before the main door.
    Build home =
        story::Checkpoint("HomecheckPoint", root.transform(),
                          place::MainDoor + glm::vec3(-0.5f, 0, -1.4f), {2.6f, 2.0f, 1.2f});
    root.Add<game::DaycareToHome>([&](game::DaycareToHome& s) {
        s.groundCornerA = d + glm::vec3(-3.0f, -0.5f, -13.0f);
        s.groundCornerB = d + glm::vec3(5.0f, 3.0f, 5.5f);
        s.bakedStandIns = {parked};
        s.levelStartPos = start.transform();
        s.carStartPos = car.transform();
        s.HomecheckPoint = home;
    });
}

}  // namespace content
