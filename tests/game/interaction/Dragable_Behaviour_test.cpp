/*
 * Checks when Dragable_Behaviour publishes its object as the current joint object. Each case sets
 * the level to 3, builds a component with its own OneTime and UseInWhichLevel, and compares the
 * shared static with the expectation. The object is then switched off and on to show that no case
 * publishes at that point.
 */
#include "game/interaction/Dragable_Behaviour.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/core/StaticVariables_Cooking.h"

namespace game {
namespace {

struct DragCase {
    const char* name;
    bool oneTime;
    int useInLevel;
    bool published;
};

// GoogleTest finds this overload by argument lookup and prints the case name on a failure instead
// of raw bytes.
void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.name;
}

class DragSwitchOn : public testing::TestWithParam<DragCase> {};

TEST_P(DragSwitchOn, PublishesOnlyOnceInItsOwnLevel) {
    const DragCase c = GetParam();
    engine::World world;
    StaticVariables_Cooking::Level_ID = 3;
    // Statics outlive a single test, so the slot is cleared before the component can write to it.
    StaticVariables_Cooking::Current_Joint_Object = nullptr;
    world.BeginConstruction();
    engine::GameObject* dough = engine::GameObject::Create("Dough");
    auto* drag = dough->AddComponent<Dragable_Behaviour>();
    drag->OneTime = c.oneTime;
    drag->UseInWhichLevel = c.useInLevel;
    world.EndConstruction();

    EXPECT_EQ(StaticVariables_Cooking::Current_Joint_Object.get() == dough, c.published);
    // Publishing spends OneTime: OwnLevel goes from true to false, OtherLevel keeps true because 4
    // is not level 3, and AlreadySpent stays false.
    EXPECT_EQ(drag->OneTime, c.oneTime && !c.published);

    // Switched on again: OneTime is spent, nothing changes.
    StaticVariables_Cooking::Current_Joint_Object = nullptr;
    dough->SetActive(false);
    dough->SetActive(true);
    EXPECT_EQ(StaticVariables_Cooking::Current_Joint_Object.get(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Dragable_Behaviour, DragSwitchOn,
                         testing::Values(DragCase{"OwnLevel", true, 3, true},
                                         DragCase{"OtherLevel", true, 4, false},
                                         DragCase{"AlreadySpent", false, 3, false}),
                         [](const testing::TestParamInfo<DragCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
}  // namespace game
