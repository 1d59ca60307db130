// Level 8: the carrycot onto the back seat and the drive to the day-care centre.
#include "game/story/level8_DayCareJourney.h"

#include "content/Build.h"
#include "content/levels/StoryLevels.h"
#include "content/story/StoryKit.h"
#include "content/world/SharedWorld.h"
#include "engine/GameObject.h"

namespace content {

void BuildLevel8_DayCareJourney(engine::GameObject& rootObject) {
    Build root(&rootObject);
    // The car stands on the driveway nose to the road; she comes down the garden path to its
    // left side, where the back seat is.
    const glm::vec3 car = place::Driveway;
    Build start =
        Build::Object("startPos", root).At(car + glm::vec3(2.2f, 0, 1.6f)).Euler({30, -100, 0});
    // Beside the driver's door.
    Build door = story::Checkpoint("checkPoint", root.transform(), car + glm::vec3(1.7f, 0, -0.3f),
                                   {1.4f, 2.0f, 1.4f});
    root.Add<game::level8_DayCareJourney>([&](game::level8_DayCareJourney& s) {
        s.startPos = start.transform();
        s.checkPoint = door;
        s.temp = true;
    });
}

}  // namespace content
