// Level 9: the carrycot from the car to the day-care's desk, a word with the day-care girl, and
// she carries the baby into the nap room.
#include "game/story/Level9_DayCare.h"

#include "content/Build.h"
#include "content/levels/StoryLevels.h"
#include "content/story/StoryKit.h"
#include "content/world/SharedWorld.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "game/story/narrationLevel.h"

namespace content {

void BuildLevel9_DayCare(engine::GameObject& rootObject) {
    Build root(&rootObject);
    const glm::vec3 d = place::DayCare;
    // The car in the day-care's parking, turned round for the way on.
    Build car = Build::Object("carPos", root).At(d + glm::vec3(0, 0, -10.0f)).Euler({0, 180, 0});
    Build mom = Build::Object("officeLadyPos", root).At(d + glm::vec3(0.8f, 0, -0.5f));
    Build girl =
        Build::Object("dayCareLadyPos", root).At(d + glm::vec3(0.5f, 0, 1.3f)).Euler({0, 180, 0});
    Build napRoom = Build::Object("DayCareLadyTarget", root).At(d + glm::vec3(3.0f, 0, 3.6f));
    // The conversation seen from beside the desk, then the nap room's door.
    Build chat = story::SceneCamera("chatCam", root.transform(), d + glm::vec3(-2.6f, 1.8f, -1.2f),
                                    d + glm::vec3(0.6f, 1.3f, 0.6f));
    Build chat1 = story::SceneCamera("chatcam1", root.transform(), d + glm::vec3(2.0f, 2.2f, -1.6f),
                                     d + glm::vec3(3.0f, 1.0f, 2.2f));
    chat1.go()->GetComponent<engine::Camera>()->depth = 2.5f;

    Build talk = Build::Object("levelNarration", root).Off();
    talk.Add<game::narrationLevel>([](game::narrationLevel& n) {
        n.narratorElements = {
            {"Good morning! This is my son. He had his milk an hour ago.", "Mom"},
            {"Good morning! Don't worry, we will take good care of him.", "Daycare Girl"},
            {"His feeder is in the carrycot. I will pick him up after work.", "Mom"},
            {"Have a nice day at work!", "Daycare Girl"},
        };
    });

    root.Add<game::Level9_DayCare>([&](game::Level9_DayCare& s) {
        s.groundCornerA = d + glm::vec3(-3.0f, -0.5f, -13.0f);
        s.groundCornerB = d + glm::vec3(5.0f, 3.0f, 5.5f);
        s.carPos = car.transform();
        s.officeLadyPos = mom.transform();
        s.dayCareLadyPos = girl.transform();
        s.DayCareLadyTarget = napRoom.transform();
        s.chatCam = chat;
        s.chatcam1 = chat1;
        s.levelNarration = talk;
        s.openDoor = story::Swing("NapRoomDoor_Open", 0.0f, -90.0f, 0.8f);
        s.closeDoor = story::Swing("NapRoomDoor_Close", -90.0f, 0.0f, 0.8f);
    });
}

}  // namespace content
