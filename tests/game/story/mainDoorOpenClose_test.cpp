/*
 * Covers the main door, which closes by itself 3.5 seconds after a press opens it unless it has
 * been locked meanwhile. MainDoor adds the component to the shared door world, and the tests
 * press, run time and read the open flag.
 */
#include "game/story/mainDoorOpenClose.h"

#include <gtest/gtest.h>

#include "DoorFixture.h"

namespace game {
namespace {

struct MainDoor : testing::DoorWorld {
    mainDoorOpenClose* dc = nullptr;
    MainDoor() : DoorWorld("MainDoor") {
        dc = door->AddComponent<mainDoorOpenClose>();
        dc->openAnimation = openClip;
        dc->closeAnimation = closeClip;
        Run(testing::kFrame);
    }
};

TEST(mainDoorOpenClose, AutoCloseAfterThreeAndAHalfSecondsSparesALockedDoor) {
    struct Case {
        const char* name;
        bool lockWhileOpen;
        bool openAfter;
    };
    for (const Case& c :
         {Case{"unlocked closes", false, false}, Case{"locked while open stays", true, true}}) {
        SCOPED_TRACE(c.name);
        MainDoor d;
        d.Press();
        EXPECT_TRUE(d.dc->open);
        d.dc->locked = c.lockWhileOpen;
        d.Run(3.5 - 2 * testing::kFrame);
        EXPECT_TRUE(d.dc->open);
        d.Run(3 * testing::kFrame);
        EXPECT_EQ(d.dc->open, c.openAfter);
        // The skipped close must not be made up later, so the locked door is watched for five more
        // seconds.
        d.Run(5.0);
        EXPECT_EQ(d.dc->open, c.openAfter);
        EXPECT_TRUE(d.Sounds().empty());
    }
}

TEST(mainDoorOpenClose, PressWhileOpenClosesAndCancelsTheAutoClose) {
    MainDoor d;
    d.Press();
    d.Run(1.0);
    d.Press();
    EXPECT_FALSE(d.dc->open);
    d.Run(1.0);
    d.Press();  // open again at 2 s; the first close (due at 3.5 s) must not shut it
    // Reaches 4 s, past the cancelled close at 3.5 s. The second opening's close is due at 2 + 3.5
    // = 5.5 s, and the next run ends at 5.6 s.
    d.Run(2.0);
    EXPECT_TRUE(d.dc->open);
    d.Run(1.6);
    EXPECT_FALSE(d.dc->open);
}

TEST(mainDoorOpenClose, LockedDoorIgnoresPresses) {
    MainDoor d;
    d.dc->locked = true;
    d.Press();
    EXPECT_FALSE(d.dc->open);
    EXPECT_EQ(d.Playing(), "");
}

}  // namespace
}  // namespace game
