/*
 * Covers a door that a press opens or closes, with a timed close six seconds after opening, a lock
 * and a one-time action tied to a door's name. RoomDoor adds the component to the shared door
 * world, and the tests read the open flag, the playing clip and the recorded sounds. Checks sit a
 * few frames on either side of each deadline, because the timers are seen through whole frames.
 */
#include "game/story/doorOpenClose.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DoorFixture.h"

namespace game {
namespace {

using Sounds = std::vector<std::string>;

// The clips are assigned before the first frame runs, so the door has them when play begins.
struct RoomDoor : testing::DoorWorld {
    doorOpenClose* dc = nullptr;
    explicit RoomDoor(const std::string& name = "BedRoomDoor") : DoorWorld(name) {
        dc = door->AddComponent<doorOpenClose>();
        dc->openAnimation = openClip;
        dc->closeAnimation = closeClip;
        Run(testing::kFrame);
    }
};

TEST(doorOpenClose, OpensWithTheCloseSoundAndClosesByItselfAfterSixSeconds) {
    RoomDoor d;
    d.Press();
    EXPECT_TRUE(d.dc->open);
    EXPECT_FALSE(d.ray->clicked);
    EXPECT_EQ(d.Playing(), "DoorOpen");
    EXPECT_EQ(d.Sounds(), (Sounds{"OneShot generalSource doorClose"}));
    // Stops two frames short of six seconds; the next three frames carry the clock past it.
    d.Run(6.0 - 2 * testing::kFrame);
    EXPECT_TRUE(d.dc->open);
    d.Run(3 * testing::kFrame);
    EXPECT_FALSE(d.dc->open);
    EXPECT_EQ(d.Playing(), "DoorClose");
    EXPECT_EQ(d.Sounds().size(), 1u);  // the automatic close is silent
}

TEST(doorOpenClose, PressedTwiceWithinSixSecondsClosesAndTheAutoCloseNeverRuns) {
    RoomDoor d;
    d.Press();
    d.Run(2.0);
    d.Press();
    EXPECT_FALSE(d.dc->open);
    EXPECT_EQ(d.Playing(), "DoorClose");
    // The sounds are crossed over: opening plays doorClose and closing by hand plays doorOpen.
    EXPECT_EQ(d.Sounds(),
              (Sounds{"OneShot generalSource doorClose", "OneShot generalSource doorOpen"}));
    d.Run(1.0);
    // Opened again at 3 s: the first opening's close (due at 6 s) must not shut it.
    d.Press();
    // Reaches 7 s, past the first deadline at 6 s but short of the second at 3 + 6 = 9 s. The next
    // 2.5 s run past 9 s and the door shuts.
    d.Run(4.0);
    EXPECT_TRUE(d.dc->open);
    EXPECT_EQ(d.Playing(), "");
    d.Run(2.5);
    EXPECT_FALSE(d.dc->open);
}

TEST(doorOpenClose, PressesWithoutTheRayOrOnALockedDoorAreIgnored) {
    struct Case {
        const char* name;
        bool clicked;
        bool locked;
    };
    for (const Case& c : {Case{"no press on the ray", false, false}, Case{"locked", true, true}}) {
        SCOPED_TRACE(c.name);
        RoomDoor d;
        d.dc->locked = c.locked;
        d.ray->clicked = c.clicked;
        // Sent directly, so that each case can choose the state of the ray's click itself.
        d.door->SendMessage("doorFunc");
        EXPECT_FALSE(d.dc->open);
        EXPECT_EQ(d.Playing(), "");
        EXPECT_TRUE(d.Sounds().empty());
        EXPECT_EQ(d.ray->clicked, c.clicked);  // a locked door leaves the press unused
    }
}

TEST(doorOpenClose, OpenActionRunsOneSecondAfterOpeningTheNamedDoorOnce) {
    struct Case {
        const char* door;
        const char* registeredFor;
        int runs;
    };
    for (const Case& c : {Case{"trash", "trash", 1}, Case{"BedRoomDoor", "trash", 0}}) {
        SCOPED_TRACE(c.door);
        RoomDoor d(c.door);
        int runs = 0;
        // The action is registered for a door name; in the second case it names another door, so
        // opening this one must not run it.
        d.dc->SetDoorOpenAction([&] { ++runs; }, c.registeredFor);
        d.Press();
        // The action waits a second after the opening, so it must still be pending two frames
        // before that.
        d.Run(1.0 - 2 * testing::kFrame);
        EXPECT_EQ(runs, 0);
        d.Run(3 * testing::kFrame);
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(d.dc->objectName, c.runs ? "" : c.registeredFor);
        // Closed and opened again: nothing more runs.
        d.Press();
        d.Press();
        d.Run(2.0);
        EXPECT_EQ(runs, c.runs);
    }
}

}  // namespace
}  // namespace game
