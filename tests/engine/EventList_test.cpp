/*
 * Pins down the order in which an event list calls its listeners and what happens when they change
 * the list. Configured and runtime listeners are kept apart, and a raise goes through the
 * configured ones first. In most tests the listeners append to a shared list of names, which is
 * then compared whole, so a wrong order, a repeat or an omission shows up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EventList.h"

using namespace engine;

namespace {

using Calls = std::vector<std::string>;

TEST(EventList, ConfiguredListenersRunFirstThenRuntimeInOrder) {
    EventList e;
    Calls calls;
    e.AddListener([&] { calls.push_back("r1"); });
    e.AddConfigured([&] { calls.push_back("c1"); });
    e.AddListener([&] { calls.push_back("r2"); });
    e.AddConfigured([&] { calls.push_back("c2"); });
    e.Invoke();
    EXPECT_EQ(calls, (Calls{"c1", "c2", "r1", "r2"}));
}

TEST(EventList, RemoveAllKeepsConfiguredAndRemoveOneIsExact) {
    EventList e;
    Calls calls;
    e.AddConfigured([&] { calls.push_back("c"); });
    ListenerId a = e.AddListener([&] { calls.push_back("a"); });
    e.AddListener([&] { calls.push_back("b"); });
    EXPECT_TRUE(e.RemoveListener(a));
    // An id works once; removing it again reports false and leaves listener b alone.
    EXPECT_FALSE(e.RemoveListener(a));
    e.Invoke();
    e.RemoveAllListeners();
    e.Invoke();
    // The first raise gives c and b, the second only c, since removing all clears just the runtime
    // listeners.
    EXPECT_EQ(calls, (Calls{"c", "b", "c"}));
    EXPECT_EQ(e.ConfiguredCount(), 1u);
    EXPECT_EQ(e.RuntimeCount(), 0u);
}

TEST(EventList, MutationWhileRaisingNeitherCrashesNorSkipsOthers) {
    EventList e;
    Calls calls;
    // Declared ahead of the listeners because they capture these ids by reference and read them
    // only when raised, after both are assigned.
    ListenerId second = 0, third = 0;
    e.AddListener([&] {
        calls.push_back("first");
        e.RemoveListener(third);                              // later one: not called now
        e.AddListener([&] { calls.push_back("newcomer"); });  // called from the next raise
    });
    second = e.AddListener([&] {
        calls.push_back("second");
        e.RemoveListener(second);  // removes itself while running
    });
    third = e.AddListener([&] { calls.push_back("third"); });
    e.AddListener([&] { calls.push_back("fourth"); });
    e.Invoke();
    EXPECT_EQ(calls, (Calls{"first", "second", "fourth"}));
    calls.clear();
    e.Invoke();
    EXPECT_EQ(calls, (Calls{"first", "fourth", "newcomer"}));
}

TEST(EventList, RemoveAllWhileRaisingStopsTheRest) {
    EventList e;
    Calls calls;
    e.AddConfigured([&] {
        calls.push_back("c");
        e.RemoveAllListeners();
    });
    e.AddListener([&] { calls.push_back("r"); });
    e.Invoke();
    e.Invoke();
    // One c from each raise: r was already registered at the first one, yet clearing the list
    // midway kept it from being called.
    EXPECT_EQ(calls, (Calls{"c", "c"}));
}

TEST(EventList, CarriesArguments) {
    EventListOf<int, const std::string&> e;
    std::string seen;
    e.AddListener([&](int n, const std::string& s) { seen = s + std::to_string(n); });
    e.Invoke(7, "egg");
    EXPECT_EQ(seen, "egg7");
}

}  // namespace
