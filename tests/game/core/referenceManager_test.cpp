/*
 * Checks the table that describes a reference hub's fields against expected groups and counts, and
 * the walk that reports the fields to a visitor. The walk must follow the table's order, name for
 * name, and mark as optional the fields whose group is not required. One test also looks up the
 * hub of the current world.
 */
#include "game/core/referenceManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/World.h"

using namespace engine;
using namespace game;

namespace {

struct Seen {
    std::string field;
    bool isSet;
    bool optional;
};

class Recorder : public ReferenceVisitor {
public:
    std::vector<Seen> seen;
    // The name is copied because a string_view does not own its characters.
    void Visit(std::string_view field, bool isSet, bool optional) override {
        seen.push_back({std::string(field), isSet, optional});
    }
};

TEST(referenceManager, FieldsKnowTheirGroup) {
    const struct {
        std::string_view field;
        std::string_view group;
    } cases[] = {
        {"thirdPerson", "Shared rig and interface"},
        {"washRoomDoor", "Shared rig and interface"},
        {"_Recipe_Manager", "Environment switch"},
        {"Level1Aram", "Bathroom (first level)"},
        {"knifeAnim", "Breakfast"},
        {"ikAnimation", "Dish washing and feeding bottle"},
        {"officeladyHandSuit", "Dressing"},
        {"diaperPlaceindicator", "Baby care"},
        {"mainDoor", "Leaving and coming home with the baby"},
        {"dinningProp", "Car and day-care"},
        {"DayCare_Home", "Road segments"},
        {"Kitchen_Props", "Hotel"},
        {"fridgelowerDoor", "Home cooking"},
        {"noSuchField", ""},
    };
    // The last row shows that an unknown name gives an empty group rather than an error.
    for (const auto& c : cases)
        EXPECT_EQ(referenceManager::GroupOf(c.field), c.group) << c.field;
}

TEST(referenceManager, EveryGroupHasAllItsFieldsOnce) {
    const struct {
        std::string_view group;
        size_t count;
    } groups[] = {
        {"Shared rig and interface", 21},
        {"Environment switch", 4},
        {"Bathroom (first level)", 8},
        {"Breakfast", 24},
        {"Dish washing and feeding bottle", 21},
        {"Dressing", 10},
        {"Baby care", 33},
        {"Leaving and coming home with the baby", 14},
        {"Car and day-care", 26},
        {"Road segments", 6},
        {"Hotel", 13},
        {"Home cooking", 5},
    };
    // A set drops duplicates, so a name listed twice would leave it smaller than the total.
    std::set<std::string_view> names;
    size_t total = 0;
    for (const auto& g : groups) {
        size_t n = 0;
        for (const referenceManager::Field& f : referenceManager::Fields())
            n += f.group == g.group ? 1 : 0;
        EXPECT_EQ(n, g.count) << g.group;
        total += g.count;
    }
    for (const referenceManager::Field& f : referenceManager::Fields())
        names.insert(f.name);
    // The counts add up to 185. A field in a group not listed above would pass the loop but make
    // the table larger than this sum.
    EXPECT_EQ(referenceManager::Fields().size(), total);
    EXPECT_EQ(names.size(), total);
}

TEST(referenceManager, CheckerSeesEveryFieldAndOnlyTwoGroupsAreRequired) {
    World world;
    auto* hub = GameObject::Create("References")->AddComponent<referenceManager>();
    hub->thirdPerson = GameObject::Create("Body");
    // One real object and one null: a list with a gap counts as not set, which is why
    // Kitchen_Props is absent from the expected names below.
    hub->Kitchen_Props = {GameObject::Create("Prop"), nullptr};
    Recorder recorder;
    hub->VisitReferences(recorder);

    // Stops here on a mismatch, since the loop indexes the table with positions from the
    // recording.
    ASSERT_EQ(recorder.seen.size(), referenceManager::Fields().size());
    size_t required = 0;
    for (size_t k = 0; k < recorder.seen.size(); ++k) {
        const Seen& s = recorder.seen[k];
        EXPECT_EQ(s.field, referenceManager::Fields()[k].name);
        EXPECT_EQ(s.optional,
                  !referenceManager::IsRequiredGroup(referenceManager::GroupOf(s.field)))
            << s.field;
        required += s.optional ? 0 : 1;
        const bool expectSet = s.field == "thirdPerson" || s.field == "bodyParts" ||
                               s.field == "drawDiaper";  // empty lists count as set
        EXPECT_EQ(s.isSet, expectSet) << s.field;
    }
    // From two groups, 25 can only be the 4 of Environment switch plus a group of 21.
    EXPECT_EQ(required, 25u);
}

TEST(referenceManager, InstanceFindsTheScenesHub) {
    World world;
    EXPECT_EQ(referenceManager::Instance(), nullptr);
    auto* hub = GameObject::Create("References")->AddComponent<referenceManager>();
    EXPECT_EQ(referenceManager::Instance(), hub);
}

}  // namespace
