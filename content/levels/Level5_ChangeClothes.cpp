// Level 5: into the office dress. One of two dresses from the bedroom wardrobe, changed into in
// the washroom while the corridor camera watches her walk there and back.
#include "game/story/Level5_ChangeClothes.h"
#include "content/Build.h"
#include "content/levels/StoryLevels.h"
#include "content/story/ChoreRooms.h"
#include "content/story/StoryKit.h"
#include "engine/GameObject.h"
#include "game/core/referenceManager.h"

namespace content {

// Prepares the change of dress: two dresses to choose from in the house's wardrobe, standing
// places, two checkpoints, the corridor camera and the door swings. The wardrobe belongs to the
// shared house and is found through the reference manager, while the rest is built for the level.
// All of it is handed to game::Level5_ChangeClothes, which is added last because it needs the
// finished objects.
void BuildLevel5_ChangeClothes(engine::GameObject& rootObject) {
    Build root(&rootObject);
    game::referenceManager* hub = game::referenceManager::Instance();
    // The wardrobe is taken to be the parent of its door, so moving the door under another object
    // would hang the dresses there.
    engine::Transform* wardrobe =
        hub && hub->cupBoardDoor ? hub->cupBoardDoor->transform()->parent() : nullptr;
    // The wardrobe opens with the action button in this level.
    if (hub && hub->cupBoardDoor)
        hub->cupBoardDoor->tag = "door";

    Build init = Build::Object("initPos", root).At({-1.2f, 0.0f, -2.4f}).Euler({15, -40, 0});
    Build roomPos = Build::Object("roomPos", root).At({-2.9f, 0.0f, 0.9f}).Euler({0, 180, 0});
    Build washPos = Build::Object("ladyWashPos", root).At({0.0f, 0.0f, 1.0f}).Euler({0, 180, 0});
    // The dresses go on the wardrobe, not the level's root, with offsets 0.3 apart. The last
    // argument numbers them 1 and 2.
    Build dress1 = chores::HangingDress("hangingDress", wardrobe, -0.45f, chores::OfficeDress1, 1);
    Build dress2 = chores::HangingDress("hangingDress2", wardrobe, -0.15f, chores::OfficeDress2, 2);
    // Both dresses share one box size and centre.
    story::Engage(dress1, chores::kDressSize, chores::kDressCenter);
    story::Engage(dress2, chores::kDressSize, chores::kDressCenter);
    Build atWashroom = story::Checkpoint("dressCheckPoint", root.transform(), {0.4f, 0.0f, -0.9f},
                                         {1.2f, 2.0f, 1.0f});
    Build final = story::Checkpoint("finalCheckPoint", root.transform(), {1.3f, 0.0f, -1.1f},
                                    {0.8f, 2.0f, 0.8f});
    Build cam = chores::CorridorCam(root);

    // The lambda holds the locals by reference, so it has to run before this function returns.
    root.Add<game::Level5_ChangeClothes>([&](game::Level5_ChangeClothes& s) {
        s.initPos = init.transform();
        s.ladyWashPos = washPos.transform();
        s.roomPos = roomPos.transform();
        s.corridorCam = cam;
        s.dressCheckPoint = atWashroom;
        s.hangingDress = dress1;
        s.hangingDress2 = dress2;
        s.finalCheckPoint = final;
        // Each closing swing runs its opening one backwards, from -90 to 0 in the same time.
        s.bedDoorOpen = story::Swing("BedDoor_Open", 0.0f, -90.0f, 1.0f);
        s.bedDoorClose = story::Swing("BedDoor_Close", -90.0f, 0.0f, 1.0f);
        s.washDoorOpen = story::Swing("WashDoor_Open", 0.0f, -90.0f, 1.0f);
        s.washDoorClose = story::Swing("WashDoor_Close", -90.0f, 0.0f, 1.0f);
    });
}

}  // namespace content
