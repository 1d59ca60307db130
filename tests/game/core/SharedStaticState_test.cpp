/*
 * Checks the two holders of static game state: the preference keys they create and load at start,
 * what waking resets, and that neither writes into the other. Behaviour they have in common is
 * written once as typed tests and run for each holder, while the later fixture covers their
 * separation. Statics outlive a test, so both fixtures call ResetAll before each one.
 * Player_Prefs_Ini moves values from the store into the statics, whereas waking clears flags and
 * runs that step only in testing mode.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StateHolderTestKit.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "game/core/StaticVariables.h"
#include "game/core/StaticVariables_Cooking.h"

using engine::PlayerPrefs;
using namespace game;
using namespace game::testkit;

namespace {

// What both holders do alike runs once per holder.
template <class H>
class StateHolderTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
    engine::World world;
};

using Holders = ::testing::Types<StaticVariables, StaticVariables_Cooking>;
TYPED_TEST_SUITE(StateHolderTest, Holders);

struct KeyValue {
    std::string key;
    int value;
};

// The key is checked for separately, and the fallback of -99 differs from the expected values, so
// a missing key can't pass as a stored 0.
void ExpectStore(const std::vector<KeyValue>& expected) {
    for (const auto& [key, value] : expected) {
        EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
        EXPECT_EQ(PlayerPrefs::GetInt(key, -99), value) << key;
    }
}

// Saved values are found by these exact strings, so changing one would orphan what players have
// stored. The constant for the case id differs from its string, which begins with SubLevel.
TYPED_TEST(StateHolderTest, KeyNamesAreTheStoredOnes) {
    EXPECT_EQ(TypeParam::Level_Id_String_Pref, "Level_Id_String_Pref");
    EXPECT_EQ(TypeParam::Case_Id_String_Pref, "SubLevel_Id_String_Pref");
    EXPECT_EQ(TypeParam::Has_Seen_Video_Once_pref, "Seen_Video_once");
    EXPECT_EQ(TypeParam::RateUS_NewShow_Pref, "DontShowMeAgain");
    EXPECT_EQ(TypeParam::RateUsdialog_ShowCounter_Pref, "RateUsdialog_ShowCounter");
}

TYPED_TEST(StateHolderTest, FirstStartCreatesTheStartUpKeysAsZero) {
    // Starts from a value that isn't 0, so the check below proves that the start overwrote it.
    TypeParam::Has_Seen_Video = 7;
    TypeParam::Player_Prefs_Ini();
    ExpectStore({{"DontShowMeAgain", 0},
                 {"SubLevel_Id_String_Pref", 0},
                 {"Level_Id_String_Pref", 0},
                 {"Seen_Video_once", 0}});
    EXPECT_EQ(TypeParam::MainCase_ID, 0);
    EXPECT_EQ(TypeParam::Level_ID, 0);
    EXPECT_EQ(TypeParam::Has_Seen_Video, 0);
}

TYPED_TEST(StateHolderTest, SecondStartMarksTheVideoSeen) {
    TypeParam::Player_Prefs_Ini();
    // The first call creates the video key as 0; the second finds it present and raises it to 1,
    // while the other keys stay as they were.
    TypeParam::Player_Prefs_Ini();
    ExpectStore({{"DontShowMeAgain", 0},
                 {"SubLevel_Id_String_Pref", 0},
                 {"Level_Id_String_Pref", 0},
                 {"Seen_Video_once", 1}});
    EXPECT_EQ(TypeParam::Has_Seen_Video, 1);
}

TYPED_TEST(StateHolderTest, StartKeepsStoredValuesAndLoadsTheIds) {
    PlayerPrefs::SetInt("DontShowMeAgain", 1);
    PlayerPrefs::SetInt("SubLevel_Id_String_Pref", 2);
    PlayerPrefs::SetInt("Level_Id_String_Pref", 3);
    TypeParam::Player_Prefs_Ini();
    ExpectStore({{"DontShowMeAgain", 1},
                 {"SubLevel_Id_String_Pref", 2},
                 {"Level_Id_String_Pref", 3},
                 {"Seen_Video_once", 0}});
    EXPECT_EQ(TypeParam::MainCase_ID, 2);
    EXPECT_EQ(TypeParam::Level_ID, 3);
}

TYPED_TEST(StateHolderTest, WakingResetsFlagsStickAndDraggedObject) {
    // Everything is given a value other than its reset value, so that what waking clears and what
    // it leaves alone can be told apart.
    SetResetFlags<TypeParam>(true);
    TypeParam::Is_In_Enemy_FOV = true;
    TypeParam::Joy_Stick_Input = {0.5f, -1.0f};
    TypeParam::Mouse_Look_Input = {2.0f, 3.0f};
    TypeParam::Level_ID = 6;
    TypeParam::Current_Joint_Object = engine::GameObject::Create("Dragged");

    WakeHolder<TypeParam>(this->world);

    EXPECT_TRUE(ResetFlagsAre<TypeParam>(false));
    EXPECT_EQ(TypeParam::Joy_Stick_Input, glm::vec2(0.0f));
    EXPECT_FALSE(TypeParam::Current_Joint_Object);
    // Not part of the reset.
    EXPECT_TRUE(TypeParam::Is_In_Enemy_FOV);
    EXPECT_EQ(TypeParam::Mouse_Look_Input, glm::vec2(2.0f, 3.0f));
    EXPECT_EQ(TypeParam::Level_ID, 6);
    // Normal waking must not run the start-up keys; if it did, this key would exist.
    EXPECT_FALSE(PlayerPrefs::HasKey("Seen_Video_once"));
}

TYPED_TEST(StateHolderTest, TestingStartSelectsTheLevelBeforeTheTestingId) {
    PlayerPrefs::SetInt("SubLevel_Id_String_Pref", 3);
    PlayerPrefs::SetInt("Level_Id_String_Pref", 9);
    // The testing id counts from 1 and Level_ID from 0, so 5 gives 4. Both stored ids, 3 and 9,
    // are loaded first and then replaced, which leaves the case at 0.
    WakeHolder<TypeParam>(this->world, StartMode::Testing, 5);
    EXPECT_EQ(TypeParam::Level_ID, 4);
    EXPECT_EQ(TypeParam::MainCase_ID, 0);
    // The start-up keys were run first.
    EXPECT_EQ(PlayerPrefs::GetInt("Seen_Video_once", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("DontShowMeAgain", -1), 0);
}

TYPED_TEST(StateHolderTest, DraggedObjectReadsNoneOnceItIsGone) {
    engine::GameObject* dragged = engine::GameObject::Create("Dragged");
    TypeParam::Current_Joint_Object = dragged;
    EXPECT_EQ(TypeParam::Current_Joint_Object.get(), dragged);
    engine::Destroy(dragged);
    // The destroyed object goes away during the tick, after which the reference must read as empty
    // instead of dangling.
    this->world.Tick(0.01);
    EXPECT_FALSE(TypeParam::Current_Joint_Object);
}

class HolderStorageTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
    engine::World world;
};

// Writes to one holder and reads the other, then the reverse, so static storage shared through a
// common base would show up in either direction.
TEST_F(HolderStorageTest, HoldersKeepSeparateCopies) {
    StaticVariables::Is_Game_Start = true;
    StaticVariables::Level_ID = 3;
    StaticVariables::Joy_Stick_Input = {1.0f, 0.0f};
    EXPECT_FALSE(StaticVariables_Cooking::Is_Game_Start);
    EXPECT_EQ(StaticVariables_Cooking::Level_ID, 0);
    EXPECT_EQ(StaticVariables_Cooking::Joy_Stick_Input, glm::vec2(0.0f));

    StaticVariables_Cooking::Level_ID = 8;
    EXPECT_EQ(StaticVariables::Level_ID, 3);
}

TEST_F(HolderStorageTest, WakingOneHolderLeavesTheOtherAlone) {
    SetResetFlags<StaticVariables>(true);
    SetResetFlags<StaticVariables_Cooking>(true);
    WakeHolder<StaticVariables_Cooking>(world);
    EXPECT_TRUE(ResetFlagsAre<StaticVariables>(true));
    EXPECT_TRUE(ResetFlagsAre<StaticVariables_Cooking>(false));

    // The cooking flags were cleared by the wake above, so they are set again to show that waking
    // the other holder leaves them on.
    SetResetFlags<StaticVariables_Cooking>(true);
    WakeHolder<StaticVariables>(world);
    EXPECT_TRUE(ResetFlagsAre<StaticVariables>(false));
    EXPECT_TRUE(ResetFlagsAre<StaticVariables_Cooking>(true));
}

TEST_F(HolderStorageTest, PrefsIniFillsOnlyItsOwnHolder) {
    PlayerPrefs::SetInt("Level_Id_String_Pref", 4);
    StaticVariables_Cooking::Player_Prefs_Ini();
    EXPECT_EQ(StaticVariables_Cooking::Level_ID, 4);
    // Both holders use the same key name, so the stored 4 is available to either, but only the one
    // whose start ran may take it.
    EXPECT_EQ(StaticVariables::Level_ID, 0);
}

}  // namespace
