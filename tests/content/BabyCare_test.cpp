// The baby-care levels and the home dinner played through their items and triggers, as the
// player's ray and body would, with the moments a player would notice.
#include <gtest/gtest.h>

#include "StoryPlay.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/PrefKeys.h"
#include "game/story/ChangeDiaper.h"
#include "game/story/ChangeDiaperAndCloth.h"
#include "game/story/Level6_DiaperChange.h"
#include "game/story/MyPositions.h"
#include "game/story/doorOpenClose.h"
#include "game/story/raycastModule.h"
#include "game/story/roastedChicken.h"
#include "game/story/timerCount.h"
#include "tests/shared/BabyCareLevels.h"

namespace {

// Common ground for the tests below: Start brings up one level and hands back its script, the test
// body then acts on the objects that script points to, and ExpectSawInOrder closes by comparing
// the objectives seen on the way.
class BabyCareTest : public content::testing::StoryLevelTest {
protected:
    template <class Script>
    Script* Start(int index) {
        // Written before the load, so the level starts as the newest one unlocked. The diaper test
        // relies on it: it starts from 5 and expects 6 after the win.
        engine::PlayerPrefs::SetInt("unlockedMax", index);
        Load(index);
        // Null when the loaded scene has no such script, hence the ASSERT_NE that follows each
        // Start.
        return engine::FindObjectOfType<Script>();
    }
    // The action button on a door, a lid or a drawer.
    void OpenDoor(engine::GameObject* door) {
        // A failed ASSERT returns from this helper only; the calling test carries on with its next
        // line.
        ASSERT_TRUE(Armed(door, "door")) << (door ? door->name : "no door");
        Press();
        // The same call opens a shut lid and shuts an open one, so calling OpenDoor twice opens
        // and shuts it.
        door->GetComponent<game::doorOpenClose>()->doorFunc();
        Release();
        Frames(1);
    }
    template <std::size_t N>
    void ExpectSawInOrder(const std::array<std::string_view, N>& expected) {
        // Compares the whole list, so a missing, repeated or swapped objective fails. The expected
        // views are copied into strings to give both sides the same type.
        EXPECT_EQ(objectives, std::vector<std::string>(expected.begin(), expected.end()));
    }
};

TEST_F(BabyCareTest, DiaperChangeGoesOnASecondAfterTheLidOpensAndDressesInTheLastShirt) {
    auto* level = Start<game::Level6_DiaperChange>(5);
    ASSERT_NE(level, nullptr);
    Seconds(1.1);  // the baby is shown in her diaper
    Engage(level->babyDiaper);
    EXPECT_EQ(Objective(), "Throw diaper in the trash bin in the corridor.");

    // Opened and shut again at once: the lid still leads on one second after it opened.
    OpenDoor(level->trashBinDoor);
    Seconds(0.3);
    OpenDoor(level->trashBinDoor);
    // About 0.8 s after the opening, so the objective must not have moved yet. The 0.3 s allowed
    // next reaches about 1.1 s. Had shutting the lid restarted the wait, only some 0.8 s of it
    // would have run by then and the Until would fail.
    Seconds(0.5);
    EXPECT_EQ(Objective(), "Throw diaper in the trash bin in the corridor.");
    ASSERT_TRUE(Until([&] { return level->checkPointWash->activeSelf(); }, 0.3));
    EXPECT_EQ(Objective(), "Go to the washroom and wash your hands thoroughly.");
    EXPECT_TRUE(level->diaperTrash->GetComponent<engine::Renderer>()->enabled());

    WalkInto(level->checkPointWash);
    EXPECT_FALSE(PanelShown()) << "washing the hands";
    ASSERT_TRUE(Until([&] { return Armed(level->diaperCupboard, "pickable"); }, 8.0));
    Pick(level->diaperCupboard);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::PrefKeys::DiaperID), 4);
    Engage(level->babyDiaper);

    // Both shirts are offered; taking the second after the first puts the first back.
    Pick(level->CupBoardShirt1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::PrefKeys::babyClothes), 1);
    Pick(level->CupBoardShirt2);
    EXPECT_TRUE(level->CupBoardShirt1->activeSelf());
    EXPECT_FALSE(level->handShirt1->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::PrefKeys::babyClothes), 2);
    // Counted after two picks: a second shirt that added its listener without dropping the first
    // one's would leave 2 here, and one engage would run both.
    EXPECT_EQ(level->babyBody->GetComponent<game::engageScript>()->_engageEvent.RuntimeCount(), 1u)
        << "she is dressed once, in the last shirt";
    Engage(level->babyBody);
    EXPECT_EQ(level->babyMeshRederer->materials[1], level->shirt2Mat);
    EXPECT_TRUE(level->babyPyjamas->activeSelf());
    ASSERT_TRUE(Until([&] { return SuccessShown(); }, 2.2));

    ExpectSawInOrder(test_shared::kLevel6Objectives);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("unlockedMax"), 6);
    // Compared with an empty list rather than tested for emptiness, so that a failure prints the
    // messages themselves.
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Using the bin itself, or opening its lid: either throws the diaper, and only once.
class ChangeDiaperBin : public BabyCareTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ChangeDiaperBin, ThrowsTheDiaperOnceWhicheverIsUsed) {
    const bool byLid = GetParam();
    auto* level = Start<game::ChangeDiaper>(26);
    ASSERT_NE(level, nullptr);
    Engage(level->changingTableBaby);
    EXPECT_EQ(Objective(), "Throw the diaper in a trash bin of the lounge.");
    if (byLid) {
        OpenDoor(level->trashBinDoor);
        // Opening the lid leaves the objective alone at first; the throw follows about a second
        // later. Using the bin directly moves it on at once.
        EXPECT_EQ(Objective(), "Throw the diaper in a trash bin of the lounge.");
        Seconds(1.05);
    } else {
        Engage(level->trashBin);
    }
    EXPECT_EQ(Objective(), "Pick up the powder");
    EXPECT_FALSE(Armed(level->trashBin, "engage"));

    // The other way in later throws nothing more.
    Pick(level->Powder);
    if (byLid)
        EXPECT_FALSE(Armed(level->trashBin, "engage"));
    else
        OpenDoor(level->trashBinDoor);
    // Longer than the lid's one-second wait, so a second throw would have happened by now and
    // brought back "Pick up the powder".
    Seconds(1.2);
    EXPECT_EQ(Objective(), "Sprinkle the powder on the baby");

    WalkInto(level->checkPoint);
    EXPECT_FALSE(hub->thirdPersonCam->activeSelf()) << "sprinkling the powder";
    ASSERT_TRUE(Until([&] { return Armed(level->drawDiaper[0], "pickable"); }, 3.2));
    // Either diaper will do, but only one: taking the second stores 2 and leaves the first no
    // longer pickable.
    Pick(level->drawDiaper[1]);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::PrefKeys::DiaperID), 2);
    EXPECT_FALSE(Armed(level->drawDiaper[0], "pickable"));
    Engage(level->changingTableBaby);
    ASSERT_TRUE(Until([&] { return Armed(level->changingTableBaby, "pickable"); }, 1.2));
    Pick(level->changingTableBaby);
    Engage(level->cribe);
    EXPECT_TRUE(level->roombaby->activeSelf());
    ASSERT_TRUE(Until([&] { return SuccessShown(); }, 2.2));

    ExpectSawInOrder(test_shared::kLevel27Objectives);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The generator turns the bool into a readable test name suffix, Bin for false and Lid for true.
INSTANTIATE_TEST_SUITE_P(BinOrLid, ChangeDiaperBin, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "Lid" : "Bin"; });

TEST_F(BabyCareTest, BedtimeRayReachesFourTimesAsFarOnlyWhileTheBasketIsTheTarget) {
    auto* level = Start<game::ChangeDiaperAndCloth>(27);
    ASSERT_NE(level, nullptr);
    game::raycastModule* ray = game::raycastModule::Instance();
    // Read from the ray instead of written as a number, so the test holds the ratio and the return
    // to normal, whatever the usual length is.
    const float usual = ray->Ray_length;
    Seconds(0.4);  // the baby is put in play
    Pick(level->roombaby);
    EXPECT_EQ(ray->Ray_length, usual);
    Engage(level->changingTable);
    EXPECT_EQ(ray->Ray_length, usual);
    Frames(8);  // the clothes' collider comes on
    Engage(level->changingTableBabyPyjamas);
    // Exact comparison is fine here: multiplying a float by four changes its exponent and rounds
    // nothing.
    EXPECT_EQ(ray->Ray_length, usual * 4.0f);
    EXPECT_TRUE(level->bodyParts[0]->activeSelf() && level->bodyParts[1]->activeSelf());
    Engage(level->TrashCan);
    EXPECT_EQ(ray->Ray_length, usual);
    ASSERT_TRUE(Until([&] { return SuccessShown(); }, 1.2));

    ExpectSawInOrder(test_shared::kLevel28Objectives);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(BabyCareTest, RoastChickenIsDoneAfterTheCountdownsTimeASecondBeforeItEnds) {
    auto* level = Start<game::roastedChicken>(28);
    ASSERT_NE(level, nullptr);
    WalkInto(level->Kitchen);
    Engage(level->uncookedChicken);
    Engage(level->Shelf);
    Engage(level->salt);
    Engage(level->uncookedChicken);
    ASSERT_TRUE(Until([&] { return Armed(level->pepper, "engage"); }, 3.2));
    EXPECT_TRUE(level->salt->GetComponent<game::MyPositions>() != nullptr);
    Engage(level->pepper);
    Engage(level->uncookedChicken);
    // The same chicken is engaged four times in this level, so waiting until it is armed again
    // keeps the next use from coming before the pepper step is over.
    ASSERT_TRUE(Until([&] { return Armed(level->uncookedChicken, "engage"); }, 3.5));
    Engage(level->uncookedChicken);
    Engage(level->ovenIndicator);
    Engage(level->OvenButton);

    // The countdown shows the roasting time; the chicken can be taken after that many seconds.
    auto* countdown = hub->Timer->GetComponent<game::timerCount>();
    // Taken from the countdown itself, so a changed roasting time needs no change here. The check
    // for more than zero matters because the wait below is this number less 0.1.
    const int seconds = static_cast<int>(countdown->_totalTime);
    ASSERT_GT(seconds, 0);
    // The two checks stand on either side of the end of roasting. With a 10 second countdown they
    // fall at 9.9 s, when the chicken can't be taken and the panel is down, and at 10.05 s, when
    // both have changed.
    Seconds(seconds - 0.1);
    EXPECT_FALSE(Armed(level->OvenChicken, "engage"));
    EXPECT_FALSE(PanelShown());
    Seconds(0.15);
    EXPECT_TRUE(Armed(level->OvenChicken, "engage"));
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(hub->Timer->activeInHierarchy()) << "the countdown ends a second later";
    ASSERT_TRUE(Until([&] { return !hub->Timer->activeInHierarchy(); }, 1.1));

    Engage(level->OvenChicken);
    EXPECT_EQ(Objective(), "Place it on the dining table");
    Seconds(1.05);  // its place on the table takes the roast a second later
    Engage(level->OvenChicken);
    ASSERT_TRUE(Until([&] { return SuccessShown(); }, 2.2));
    // The roast stays on the table.
    EXPECT_EQ(level->OvenChicken->GetComponentInChildren<engine::MeshRenderer>()->materials,
              std::vector<std::shared_ptr<engine::Material>>{level->CookedMaterial});

    ExpectSawInOrder(test_shared::kLevel29Objectives);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
