/*
 * Checks how the ray turns what it hits into a visible button, and a press into an action. A test
 * puts tagged items into a StoryRoom, runs a frame or calls Press, and then reads the button, the
 * item and the ray. The state to follow is ray->clicked: an opened door, an interactable or an
 * engage item leaves it cleared, while a picked item or a locked door leaves it set. A pending
 * press is dropped once the ray finds nothing to act on.
 */
#include "game/story/raycastModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoryFixture.h"
#include "game/story/doorOpenClose.h"
#include "game/story/engageScript.h"
#include "game/story/interactableObject.h"
#include "game/story/mainDoorOpenClose.h"
#include "game/story/pickableObject.h"

namespace game {
namespace {

using story_test::StoryRoom;

TEST(raycastModule, TheButtonShowsOnlyOnTheFourStoryTags) {
    struct Case {
        std::string tag;
        bool shown;
    };
    // "Pick_Able" is the tag the recipe hints look for, not a story tag, so it must not show the
    // button here.
    for (const Case& c : std::vector<Case>{{"door", true},
                                           {"pickable", true},
                                           {"interactable", true},
                                           {"engage", true},
                                           {"Untagged", false},
                                           {"Pick_Able", false}}) {
        SCOPED_TRACE(c.tag);
        StoryRoom room;
        room.Item("Item", c.tag);
        room.world.RunFrames(1);
        EXPECT_EQ(room.button->activeSelf(), c.shown);
    }
}

// A press with no target must not be kept, or it would act on the next item the player happens to
// look at.
TEST(raycastModule, APressOnAWallOrOnNothingIsGoneTheNextFrame) {
    for (bool wall : {true, false}) {
        SCOPED_TRACE(wall ? "wall" : "nothing");
        StoryRoom room;
        if (wall)
            room.Item("Wall", "Untagged");
        room.Press();
        EXPECT_FALSE(room.ray->clicked);
        EXPECT_FALSE(room.button->activeSelf());
    }
}

TEST(raycastModule, TheRayStopsAtWallsAndPassesThroughTriggers) {
    struct Case {
        std::string front;
        bool isTrigger;
        bool shown;
    };
    // The rows differ only in isTrigger. The front box at 1.5 hides the brush at 3 when it is
    // solid, and the ray then sees only an untagged object; as a trigger it is passed and the
    // brush shows the button.
    for (const Case& c : std::vector<Case>{{"Untagged", false, false}, {"Untagged", true, true}}) {
        SCOPED_TRACE(c.isTrigger ? "trigger in front" : "wall in front");
        StoryRoom room;
        room.Item("Brush", "pickable", 3.0f);
        room.Item("Front", c.front, 1.5f)->GetComponent<engine::BoxCollider>()->isTrigger =
            c.isTrigger;
        room.world.RunFrames(1);
        EXPECT_EQ(room.button->activeSelf(), c.shown);
    }
}

TEST(raycastModule, ADoorTakesThePressUnlessItIsLocked) {
    struct Case {
        const char* name;
        bool roomDoor, roomLocked, mainDoor, mainLocked;
        bool roomOpen, mainOpen, pressLeft;
    };
    // The room door is asked first and the main door gets the press only if the room door did not
    // take it. With a locked room door and an unlocked main door, the main door opens and the
    // press is used up. With both locked, nothing opens and clicked stays true.
    for (const Case& c : std::vector<Case>{
             {"room door", true, false, false, false, true, false, false},
             {"locked room door", true, true, false, false, false, false, true},
             {"main door", false, false, true, false, false, true, false},
             {"room door first", true, false, true, false, true, false, false},
             {"locked room door passes on", true, true, true, false, false, true, false},
             {"both locked", true, true, true, true, false, false, true},
         }) {
        SCOPED_TRACE(c.name);
        StoryRoom room;
        engine::GameObject* door = room.Item("Door", "door");
        doorOpenClose* roomDoor = nullptr;
        mainDoorOpenClose* mainDoor = nullptr;
        if (c.roomDoor) {
            roomDoor = door->AddComponent<doorOpenClose>();
            roomDoor->locked = c.roomLocked;
            roomDoor->_rayCast = room.ray;
        }
        if (c.mainDoor) {
            mainDoor = door->AddComponent<mainDoorOpenClose>();
            mainDoor->locked = c.mainLocked;
            mainDoor->_rayCast = room.ray;
        }
        room.Press();
        // The button shows for a locked door as well, since it depends on the tag and not on the
        // lock.
        EXPECT_TRUE(room.button->activeSelf());
        if (roomDoor) {
            EXPECT_EQ(roomDoor->open, c.roomOpen);
        }
        if (mainDoor) {
            EXPECT_EQ(mainDoor->open, c.mainOpen);
        }
        EXPECT_EQ(room.ray->clicked, c.pressLeft);
    }
}

TEST(raycastModule, APickedItemLeavesThePressPendingUntilTheRayFindsNothing) {
    StoryRoom room;
    engine::GameObject* brush = room.Item("Brush", "pickable");
    auto* item = brush->AddComponent<pickableObject>();
    item->SetEnabled(false);  // the ray does not look at the enabled flag
    int picks = 0;
    item->_objEvent.AddListener([&] { ++picks; });
    room.Press();
    EXPECT_EQ(picks, 1);
    EXPECT_FALSE(brush->activeSelf());
    // The pick does not clear the press itself. It switches the brush off, so the ray of the next
    // frame hits nothing, and that empty frame clears the press and hides the button.
    EXPECT_TRUE(room.ray->clicked);
    room.world.RunFrames(1);
    EXPECT_FALSE(room.ray->clicked);
    EXPECT_FALSE(room.button->activeSelf());
}

TEST(raycastModule, AnInteractableTakesThePress) {
    StoryRoom room;
    auto* fridge = room.Item("Fridge", "interactable")->AddComponent<interactableObject>();
    fridge->_rayCast = room.ray;
    room.Press();
    EXPECT_TRUE(fridge->action);
    // The fridge stays in front of the ray, so no empty frame would come to clear the press as it
    // does after a pick.
    EXPECT_FALSE(room.ray->clicked);
}

TEST(raycastModule, AnEngageItemUsedAgainOnlyHidesTheButtonForThatFrame) {
    StoryRoom room;
    auto* toaster = room.Item("Toaster", "engage")->AddComponent<engageScript>();
    int uses = 0;
    toaster->_engageEvent.AddListener([&] { ++uses; });
    room.Press();
    EXPECT_EQ(uses, 1);
    // The toaster is still in view, so the button is hidden by the use itself and comes back with
    // the next frame.
    EXPECT_FALSE(room.button->activeSelf());
    EXPECT_FALSE(room.ray->clicked);

    room.world.RunFrames(1);
    EXPECT_TRUE(room.button->activeSelf());
    room.Press();
    // The second press fires no event, yet it is still used up by the toaster and hides the button
    // for one frame.
    EXPECT_EQ(uses, 1);
    EXPECT_FALSE(room.button->activeSelf());
    room.world.RunFrames(1);
    EXPECT_TRUE(room.button->activeSelf());
}

TEST(raycastModule, TheFirstDoorSwapsInTheActionTutorialUntilTheFirstEmptyFrame) {
    StoryRoom room;
    engine::GameObject* lookAround = room.tutorials->lookAroundTutorial;
    engine::GameObject* action = room.tutorials->joyButtonActionTutorial;
    engine::GameObject* door = room.Item("Door", "door");
    room.world.RunFrames(1);
    // Merely looking at a door makes the swap; no press is needed.
    EXPECT_TRUE(room.ray->tutorialCheck);
    EXPECT_FALSE(lookAround->activeSelf());
    EXPECT_TRUE(action->activeSelf());

    // Moved away instead of switched off, so the same door can come back into view below.
    door->transform()->SetPosition({0.0f, 0.0f, 50.0f});  // out of reach
    room.world.RunFrames(1);
    EXPECT_FALSE(action->activeSelf());

    door->transform()->SetPosition({0.0f, 0.0f, 2.0f});
    room.world.RunFrames(1);
    // The door is in view again but the hint stays hidden, because the swap is made for the first
    // door only.
    EXPECT_FALSE(action->activeSelf());
}

TEST(raycastModule, InstanceFindsTheRayInTheScene) {
    StoryRoom room;
    // Must be the ray already in the room, not a second one made on request.
    EXPECT_EQ(raycastModule::Instance(), room.ray);
}

}  // namespace
}  // namespace game
