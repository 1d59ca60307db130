// Level 23: back at the day-care after work; the girl brings the baby out to the desk.
#include "game/story/BackToDayCare.h"

#include "content/Build.h"
#include "content/levels/StoryLevels.h"
#include "content/story/StoryKit.h"
#include "content/world/SharedWorld.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "game/story/narrationLevel.h"

namespace content {

// Lays out the pick-up conversation as places, cameras and lines measured from the day-care's
// origin, then hands them to a game::BackToDayCare component on the level's root. Nothing here
// moves anyone or starts the talk: the objects are only built and wired, and several begin
// switched off. The component comes last because its fields take the transforms and objects made
// above it.
void BuildBackToDayCare(engine::GameObject& rootObject) {
    Build root(&rootObject);
    const glm::vec3 d = place::DayCare;
    // The car in the parking as the drive from the hotel left it.
    Build car = Build::Object("carPos", root).At(d + glm::vec3(0, 0, -10.0f)).Euler({0, 180, 0});
    Build inside = story::Checkpoint("checkPoint", root.transform(), d + glm::vec3(0.5f, 0, -0.8f),
                                     {2.2f, 2.0f, 1.2f});
    Build girl =
        Build::Object("dayCareLadyPos", root).At(d + glm::vec3(0.5f, 0, 1.3f)).Euler({0, 180, 0});
    Build napRoom = Build::Object("babyCotPos", root).At(d + glm::vec3(3.0f, 0, 3.6f));
    // Her spot at the desk carries the conversation's camera: both show while they talk.
    Build mom = Build::Object("officeLadyPos", root).At(d + glm::vec3(0.8f, 0, -0.5f)).Off();
    // Both points are measured from the day-care's origin, as for chatcam1, although this camera
    // hangs under her spot.
    Build chat = story::SceneCamera("chatCam", mom.transform(), d + glm::vec3(-2.6f, 1.8f, -1.2f),
                                    d + glm::vec3(0.6f, 1.3f, 0.6f));
    // The camera's own flag is on while its parent is off, so switching the parent on brings up
    // both.
    chat.go()->SetActive(true);
    Build chat1 = story::SceneCamera("chatcam1", root.transform(), d + glm::vec3(2.0f, 2.2f, -1.6f),
                                     d + glm::vec3(3.0f, 1.0f, 2.2f));
    chat1.go()->GetComponent<engine::Camera>()->depth = 2.5f;
    Build talk = Build::Object("levelNarration", root).Off();
    talk.Add<game::narrationLevel>([](game::narrationLevel& n) {
        n.narratorElements = {
            {"Hello again! I am here to pick up my son.", "Mom"},
            {"Hello! He slept well and drank all his milk.", "Daycare Girl"},
            {"That is wonderful, thank you so much.", "Mom"},
            {"Just a moment, I will bring him to you.", "Daycare Girl"},
        };
    });
    root.Add<game::BackToDayCare>([&](game::BackToDayCare& s) {
        // The two corners span 8 by 3.5 by 18.5 units, enough to hold the car at z -10 and the cot
        // at z 3.6.
        s.groundCornerA = d + glm::vec3(-3.0f, -0.5f, -13.0f);
        s.groundCornerB = d + glm::vec3(5.0f, 3.0f, 5.5f);
        s.carPos = car.transform();
        s.officeLadyPos = mom.transform();
        s.dayCareLadyPos = girl.transform();
        s.babyCotPos = napRoom.transform();
        s.checkPoint = inside;
        s.chatCam = chat;
        s.chatcam1 = chat1;
        s.levelNarration = talk;
        // Closing starts at the -90 where opening ends, so the door doesn't jump between the
        // clips.
        s.doorOpen = story::Swing("NapRoomDoor_Open", 0.0f, -90.0f, 0.8f);
        s.doorClose = story::Swing("NapRoomDoor_Close", -90.0f, 0.0f, 0.8f);
    });
}

}  // namespace content
