// The feeder and both dressing levels played through their items and triggers, as the player's ray
// and body would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoryPlay.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/PrefKeys.h"
#include "game/story/Level5_ChangeClothes.h"
#include "game/story/LevelDressChange.h"
#include "game/story/level4_feeder.h"
#include "tests/shared/ChoreLevels.h"

namespace {

class FeederLevel : public content::testing::StoryLevelTest {
protected:
    void SetUp() override {
        engine::PlayerPrefs::SetInt("unlockedMax", 3);
        Load(3);
        level = engine::FindObjectOfType<game::level4_feeder>();
        ASSERT_NE(level, nullptr);
    }
    game::level4_feeder* level = nullptr;
};

TEST_F(FeederLevel, CapObjectiveComesOnThePanelLeftUpByTheMilkStep) {
    Pick(level->feederShelf);
    WalkInto(level->sinkCheckPoint);
    ASSERT_TRUE(Until([&] { return level->milkCheckPoint->activeSelf(); }, 8.0));
    WalkInto(level->milkCheckPoint);
    Engage(level->feederPlaced);
    ASSERT_TRUE(Until([&] { return Armed(level->placedCap, "engage"); }, 1.5));
    Engage(level->placedCap);
    Engage(level->milkShelf);
    ASSERT_TRUE(Until([&] { return Armed(level->MilkBox, "engage"); }, 5.0));
    Engage(level->MilkBox);

    // The panel never goes down while the formula is stirred in; only its words change.
    bool alwaysUp = true;
    ASSERT_TRUE(Until(
        [&] {
            alwaysUp = alwaysUp && PanelShown();
            return Objective() == "Put the cap back on the feeder.";
        },
        game::level4_feeder::Milk_Seconds + 0.5));
    EXPECT_TRUE(alwaysUp);
    EXPECT_TRUE(PanelShown());

    Engage(level->capShelf);
    ASSERT_TRUE(Until([&] { return SuccessShown(); }, 6.0));
    EXPECT_EQ(objectives, std::vector<std::string>(test_shared::kFeederObjectives.begin(),
                                                   test_shared::kFeederObjectives.end()));
}

class DressingLevel : public content::testing::StoryLevelTest,
                      public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        engine::PlayerPrefs::SetInt("unlockedMax", 4);
        Load(4);
        level = engine::FindObjectOfType<game::Level5_ChangeClothes>();
        ASSERT_NE(level, nullptr);
    }
    game::Level5_ChangeClothes* level = nullptr;
};

TEST_P(DressingLevel, OnlyTheDressTakenIsWornAndKept) {
    const int chosen = GetParam();
    engine::GameObject* taken = chosen == 1 ? level->hangingDress : level->hangingDress2;
    engine::GameObject* other = chosen == 1 ? level->hangingDress2 : level->hangingDress;
    ASSERT_TRUE(Armed(taken, "engage"));
    ASSERT_TRUE(Armed(other, "engage"));
    Engage(taken);

    // The other dress is still on its hanger, but the ray can no longer take it.
    EXPECT_FALSE(taken->activeSelf());
    EXPECT_TRUE(other->activeSelf());
    EXPECT_FALSE(Armed(other, "engage"));
    EXPECT_EQ(level->pickclothid, chosen);
    EXPECT_TRUE((chosen == 1 ? hub->oDressHand : hub->oDressHand2)->activeSelf());
    EXPECT_FALSE((chosen == 1 ? hub->oDressHand2 : hub->oDressHand)->activeSelf());

    // She walks to the washroom and out again in it, on her own, and the choice is kept.
    WalkInto(level->dressCheckPoint);
    ASSERT_TRUE(Until([&] { return SuccessShown(); }, 30.0));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::PrefKeys::myClothID), chosen);
    const auto* torso = hub->officeLady->transform()->Find("Torso")->gameObject;
    EXPECT_EQ(torso->GetComponent<engine::MeshRenderer>()->materials.front()->name,
              chosen == 1 ? "OfficeDress1" : "OfficeDress2");
}

INSTANTIATE_TEST_SUITE_P(BothDresses, DressingLevel, ::testing::Values(1, 2));

}  // namespace

namespace {

class HomeClothesLevel : public content::testing::StoryLevelTest {
protected:
    void SetUp() override {
        engine::PlayerPrefs::SetInt("unlockedMax", 25);
        Load(25);
        level = engine::FindObjectOfType<game::LevelDressChange>();
        ASSERT_NE(level, nullptr);
    }
    game::LevelDressChange* level = nullptr;
};

// Whether a step from `a` to `b` keeps to the ways between the rooms: across the middle wall
// (z = 0) only in the bedroom's doorway (x -3.45 to -2.55) or the washroom's (x -0.45 to
// 0.45), and across x = -2 only through the kitchen's archway (z -3 to -1).
bool ThroughADoor(const glm::vec3& a, const glm::vec3& b) {
    if ((a.z < 0.0f) != (b.z < 0.0f)) {
        const float x = a.x + (b.x - a.x) * (a.z / (a.z - b.z));
        if (!((x > -3.45f && x < -2.55f) || (x > -0.45f && x < 0.45f)))
            return false;
    }
    if ((a.x < -2.0f) != (b.x < -2.0f)) {
        const float z = a.z + (b.z - a.z) * ((a.x + 2.0f) / (a.x - b.x));
        if (!(z > -3.0f && z < -1.0f))
            return false;
    }
    return true;
}

TEST_F(HomeClothesLevel, MotherWalksThroughTheDoorsToTheWashroomAndOutInHerHomeDress) {
    ASSERT_TRUE(Armed(level->cupBoardDress, "pickable"));
    Pick(level->cupBoardDress);
    WalkInto(level->checkPoint);
    ASSERT_TRUE(level->momModel->activeSelf());
    const glm::vec3 start = level->momModel->transform()->position();
    glm::vec3 last = start;
    bool viaDoors = true;
    bool inWashroom = false;
    ASSERT_TRUE(Until(
        [&] {
            const glm::vec3 now = level->momModel->transform()->position();
            viaDoors = viaDoors && ThroughADoor(last, now);
            inWashroom = inWashroom || (now.z > 0.5f && now.x > -1.9f);
            last = now;
            return SuccessShown();
        },
        30.0));
    EXPECT_TRUE(viaDoors) << "she walked through a wall";
    EXPECT_TRUE(inWashroom);
    EXPECT_LT(last.z, 0.0f) << "back out of the washroom";
    EXPECT_EQ(level->momMeshRenderer->materials.front()->name, "HomeDress");
    EXPECT_EQ(objectives, std::vector<std::string>(test_shared::kDressChangeObjectives.begin(),
                                                   test_shared::kDressChangeObjectives.end()));
}

}  // namespace
