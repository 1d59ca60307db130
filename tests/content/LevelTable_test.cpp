/*
 * Checks the level table as plain data: its indexes, the recipe order, the script names and the
 * flags that go with each kind of level. The first four tests read the table without a world. The
 * last one runs on SceneTest, whose constructor registers the scenes, because it compares the
 * table with the templates known to the resource registry.
 */
#include "content/LevelTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "SceneFixture.h"
#include "engine/Scene.h"
#include "game/recipes/Recipe.h"

namespace {

using content::LevelKind;
using content::LevelRoot;

TEST(LevelTable, IndexesRunFromZeroToTotalLevels) {
    const auto levels = content::Levels();
    ASSERT_EQ(static_cast<int>(levels.size()), content::TotalLevels());
    for (int k = 0; k < content::TotalLevels(); ++k) {
        EXPECT_EQ(levels[static_cast<size_t>(k)].index, k);
        // Comparing addresses and not contents requires FindLevel to point into the same storage
        // that Levels() shows.
        EXPECT_EQ(content::FindLevel(k), &levels[static_cast<size_t>(k)]);
    }
    // One step outside either end must give null and not the nearest level.
    EXPECT_EQ(content::FindLevel(-1), nullptr);
    EXPECT_EQ(content::FindLevel(content::TotalLevels()), nullptr);
}

TEST(LevelTable, PrePlacedRootsAreTheEightRecipesInRecipeOrder) {
    for (const content::LevelEntry& e : content::Levels()) {
        // The range is checked both ways: an index from 12 to 19 must be pre-placed and one
        // outside it must not be.
        const bool placed = e.index >= 12 && e.index <= 19;
        EXPECT_EQ(e.root == LevelRoot::PrePlaced, placed) << e.script;
        if (!placed)
            continue;
        EXPECT_EQ(e.kind, LevelKind::Kitchen);
        ASSERT_TRUE(e.recipe.has_value()) << e.script;
        // The recipe's enum value and its texture id both count from the start of the range, so
        // index 14 carries 2 in each.
        EXPECT_EQ(static_cast<int>(*e.recipe), e.index - 12);
        EXPECT_EQ(e.flags.RecipeTEXTUREId, e.index - 12);
        EXPECT_FALSE(e.flags.IsHomeLevel);
    }
}

// An index is one lower than the number in its script's name: Level1_Start stands at 0 and
// Level22_WearingOfficeUniform at 21.
TEST(LevelTable, NumberedScriptsStandAtTheirNumbers) {
    const struct {
        int index;
        const char* script;
    } cases[] = {{0, "Level1_Start"},
                 {1, "level2_Toast"},
                 {2, "level3_Dishwash"},
                 {3, "level4_feeder"},
                 {4, "Level5_ChangeClothes"},
                 {5, "Level6_DiaperChange"},
                 {6, "Level7_Leaving"},
                 {7, "level8_DayCareJourney"},
                 {8, "Level9_DayCare"},
                 {9, "Level10_HotelWay"},
                 {10, "Level11_HotelReception"},
                 {11, "Level12_WearingChef_Uniform"},
                 {21, "Level22_WearingOfficeUniform"}};
    for (const auto& c : cases)
        EXPECT_EQ(content::FindLevel(c.index)->script, c.script);
}

TEST(LevelTable, EveryScriptIsListedOnceWithFlagsThatFitItsKind) {
    std::set<std::string> scripts;
    for (const content::LevelEntry& e : content::Levels()) {
        // insert() reports false in second when the name is already in the set, which is how a
        // duplicate shows.
        EXPECT_TRUE(scripts.insert(std::string(e.script)).second) << e.script << " twice";
        // Road levels count as home levels too; Kitchen is the one kind that must not carry the
        // flag.
        EXPECT_EQ(e.flags.IsHomeLevel, e.kind != LevelKind::Kitchen) << e.script;
        if (e.kind == LevelKind::Road) {
            EXPECT_TRUE(e.flags.isRoadLevel && e.flags.CarInUsed) << e.script;
        }
    }
    for (const char* s : {"BackToDayCare", "DaycareToHome", "BackFromWork", "LevelDressChange",
                          "ChangeDiaper", "ChangeDiaperAndCloth", "roastedChicken",
                          "MakeCoffeAtHome", "ChickenCorn_Soup", "Baked_Trout_Recipe"})
        EXPECT_EQ(scripts.count(s), 1u) << s;
}

class LevelTemplates : public content::testing::SceneTest {};

TEST_F(LevelTemplates, EveryTemplateIndexIsRegistered) {
    // Works in both directions: a level with a template root needs a registered template, and a
    // level with another root must not have one.
    for (const content::LevelEntry& e : content::Levels())
        EXPECT_EQ(engine::Resources::Has(content::TemplateName(e.index)),
                  e.root == LevelRoot::Template)
            << e.index;
}

}  // namespace
