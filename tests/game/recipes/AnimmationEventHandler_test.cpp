/*
 * Tests a relay that can be called by method name through SendMessage. Each plain mark raises the
 * next entry of My_events and advances Event_Counter, while an indexed mark raises a chosen entry
 * and leaves the counter alone. A plain mark that raises an entry also starts a timed routine that
 * hides jar items from the front of the list, which the tests sample by running frames at 60 per
 * second.
 */
#include "game/recipes/AnimmationEventHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"

using namespace engine;
using namespace game;

namespace {

// A relay whose entries record their letter.
struct Copy {
    World world;
    GameObject* go = GameObject::Create("Actual_Egg_Breaking_Effect");
    AnimmationEventHandler* relay = go->AddComponent<AnimmationEventHandler>();
    std::vector<std::string> record;

    explicit Copy(int entries = 2) {
        for (int i = 0; i < entries; ++i) {
            relay->My_events.emplace_back();
            // The lambda holds a pointer to this Copy, so the struct must stay where it was built.
            // The index is captured by value and becomes the letter: 0 gives "a", 1 gives "b".
            relay->My_events.back().AddConfigured(
                [this, i] { record.push_back(std::string(1, static_cast<char>('a' + i))); });
        }
    }
};

TEST(AnimmationEventHandler, MarksRaiseEntriesInOrderAndStopAtTheEnd) {
    Copy c;
    for (int i = 0; i < 3; ++i)
        c.go->SendMessage("Call_Animation_Event");
    EXPECT_EQ(c.record, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(c.relay->Event_Counter, 2);
}

TEST(AnimmationEventHandler, IndexedMarkLeavesTheCounter) {
    Copy c;
    // Index 1 raises "b"; 5 and -1 lie outside the two entries and record nothing. The plain mark
    // afterwards still gives "a" because the counter never left 0.
    for (int index : {1, 5, -1})
        c.go->SendMessage("Call_Animation_Event_Index", index);
    c.relay->Call_Animation_Event();
    EXPECT_EQ(c.record, (std::vector<std::string>{"b", "a"}));
}

TEST(AnimmationEventHandler, CounterRestartsOnSwitchOn) {
    Copy c;
    c.relay->Call_Animation_Event();
    c.go->SetActive(false);
    c.go->SetActive(true);
    c.relay->Call_Animation_Event();
    EXPECT_EQ(c.record, (std::vector<std::string>{"a", "a"}));
}

struct JarCase {
    int items;
    // Hidden item indices right after the mark, at 0.1 s, at 0.25 s and at 2 s.
    std::vector<std::vector<int>> hidden;
};

TEST(AnimmationEventHandler, EmptiesTheJarKeepingTheLastFive) {
    // Seven items leave two to hide: item 0 goes at the mark itself and item 1 between 0.1 s and
    // 0.25 s. With five items nothing is hidden at the four sampled times.
    const std::vector<JarCase> cases = {
        {7, {{0}, {0}, {0, 1}, {0, 1}}},
        {5, {{}, {}, {}, {}}},
    };
    for (const JarCase& jar : cases) {
        Copy c(1);
        for (int i = 0; i < jar.items; ++i)
            c.relay->itemsInThejar.push_back(GameObject::Create("Bean" + std::to_string(i)));
        auto hidden = [&] {
            std::vector<int> out;
            for (int i = 0; i < jar.items; ++i)
                if (!c.relay->itemsInThejar[static_cast<size_t>(i)]->activeSelf())
                    out.push_back(i);
            return out;
        };
        std::vector<std::vector<int>> seen;
        c.relay->Call_Animation_Event();
        seen.push_back(hidden());
        c.world.RunFrames(6);  // 0.1 s
        seen.push_back(hidden());
        c.world.RunFrames(9);  // 0.25 s
        seen.push_back(hidden());
        c.relay->Call_Animation_Event();  // past the end: no new routine
        c.world.RunFrames(105);           // 2 s
        seen.push_back(hidden());
        EXPECT_EQ(seen, jar.hidden) << jar.items << " items";
    }
}

TEST(AnimmationEventHandler, EveryMarkStartsItsOwnJarRoutine) {
    Copy c(2);
    // Eight items less the five kept means items 0 to 2 get hidden and item 3 is the first to
    // stay.
    for (int i = 0; i < 8; ++i)
        c.relay->itemsInThejar.push_back(GameObject::Create("Bean" + std::to_string(i)));
    c.relay->Call_Animation_Event();
    c.world.RunFrames(6);
    // Item 0 is shown again by hand, so only a second routine starting from the front can hide it.
    c.relay->itemsInThejar[0]->SetActive(true);
    c.relay->Call_Animation_Event();  // hides item 0 again while the first routine goes on
    EXPECT_FALSE(c.relay->itemsInThejar[0]->activeSelf());
    c.world.RunFrames(60);
    EXPECT_FALSE(c.relay->itemsInThejar[2]->activeSelf());
    EXPECT_TRUE(c.relay->itemsInThejar[3]->activeSelf());
}

}  // namespace
