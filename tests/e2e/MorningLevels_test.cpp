// The story levels at home played headless from the first frame to the success dialogue by the
// autoplay bot, through the touch controls only, on fresh in-memory preferences.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/bot/Autoplay.h"
#include "app/bot/Fingers.h"
#include "content/LevelTable.h"
#include "content/scenes/Scenes.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerRouter.h"
#include "game/core/PrefKeys.h"
#include "tests/shared/ChoreLevels.h"
#include "tests/shared/MorningLevels.h"

namespace {

// Checks the home levels in two ways. The parameterised test starts each level separately on an
// empty in-memory store and compares the objectives, the unlocked level and the log. The on-disk
// test keeps one world and one database through two levels in a row, moving on by the success
// dialogue's own button, and reads the file through separate connections to see what was really
// saved.
constexpr std::uint64_t kFrameLimit = 60 * 60 * 10;  // ten minutes of game time

struct MorningLevel {
    int index;
    // Does not own its strings; the arrays behind it must live as long as the registered
    // parameters.
    std::span<const std::string_view> objectives;
    // The exact value expected in the unlocked-level preference after success; index 25 starts
    // with 25 stored and ends with 26.
    int unlockedAfter;  // from a fresh start that reached this level
};

// Lets GoogleTest name the level in failure output instead of dumping the struct's bytes.
void PrintTo(const MorningLevel& l, std::ostream* os) {
    *os << "level index " << l.index;
}

class MorningPlaythrough : public ::testing::TestWithParam<MorningLevel> {
protected:
    MorningPlaythrough() : log(engine::LogCapture::Quiet) {
        engine::Camera::screenSize = {1280.0f, 720.0f};
        // Replaces the process-wide store for each test, so unlocks from one level cannot leak
        // into the next.
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
    }

    engine::World world;
    engine::LogCapture log;
};

TEST_P(MorningPlaythrough, BotPlaysFromTheFirstFrameToSuccess) {
    const MorningLevel& level = GetParam();
    ASSERT_TRUE(content::FindLevel(level.index)->available);
    // Both keys are set before the scene loads, as if the player had reached this level and chosen
    // it.
    engine::PlayerPrefs::SetInt(game::PrefKeys::unlockedMax, level.index);
    engine::PlayerPrefs::SetInt(game::PrefKeys::currentLevel, level.index);
    content::RegisterScenes();
    world.LoadSceneImmediately(content::kGameplayScene);
    const app::PlayResult result = app::Play(world, {}, kFrameLimit);

    std::vector<std::string> seen;
    for (const app::Objective& o : result.objectives)
        seen.push_back(o.text);
    ASSERT_EQ(result.state, app::PlayState::Succeeded)
        << "after " << result.gameSeconds
        << " s; last objective: " << (seen.empty() ? "(none)" : seen.back());
    // Exactly the level's objectives, in order.
    EXPECT_EQ(seen, std::vector<std::string>(level.objectives.begin(), level.objectives.end()));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::PrefKeys::unlockedMax), level.unlockedAfter);
    // A level can succeed and still fail here if anything was logged as an error on the way.
    for (const engine::LogEntry& e : log.Entries())
        EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
}

INSTANTIATE_TEST_SUITE_P(
    Morning, MorningPlaythrough,
    ::testing::Values(MorningLevel{0, test_shared::kLevel1Objectives, 1},
                      MorningLevel{1, test_shared::kLevel2Objectives, 2},
                      MorningLevel{2, test_shared::kDishwashObjectives, 3},
                      MorningLevel{3, test_shared::kFeederObjectives, 4},
                      MorningLevel{4, test_shared::kChangeClothesObjectives, 5},
                      MorningLevel{25, test_shared::kDressChangeObjectives, 26}));

// A new player's first morning on a real preference store on disk: level 1 to success, Next,
// level 2 to success; each unlock is on disk at once.
TEST(MorningOnDisk, FirstLevelThenNextIntoTheSecondUnlocksOneAndThenTwo) {
    engine::LogCapture log(engine::LogCapture::Quiet);
    engine::Camera::screenSize = {1280.0f, 720.0f};
    // The seed and the address of a local variable go into the name to keep runs apart. Should the
    // name come up again, the folder is emptied first, so the database starts without saved
    // progress.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("dayshift-morning-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + std::to_string(reinterpret_cast<std::uintptr_t>(&log)));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path db = folder / "prefs.db";
    // No level is written to this store: the run relies on an empty one starting at the first
    // level, index 0.
    engine::PlayerPrefs::Use(engine::SqlitePrefs::Open(db));
    engine::World world;
    content::RegisterScenes();
    world.LoadSceneImmediately(content::kGameplayScene);

    ASSERT_EQ(app::Play(world, {}, kFrameLimit).state, app::PlayState::Succeeded);
    // Opens the file a second time while the game's store is still in use, so the value must have
    // reached the disk and not just the active store.
    EXPECT_EQ(engine::SqlitePrefs::Open(db)->ReadInt(game::PrefKeys::unlockedMax), 1);

    // The success dialogue's Next loads the second level behind the loading panel.
    app::Fingers fingers(world.Service<engine::PointerRouter>());
    ASSERT_TRUE(fingers.Tap(world.FindObject("NextButton")));
    // One and a half seconds at 60 frames a second for the loading panel to give way to the new
    // level.
    world.RunFrames(90);
    // Zero-based, so 1 is the second level.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::PrefKeys::currentLevel), 1);
    const app::PlayResult second = app::Play(world, {}, kFrameLimit);
    ASSERT_EQ(second.state, app::PlayState::Succeeded);
    // The first objective shows that this run began in the second level and not in what was left
    // of the first.
    EXPECT_EQ(second.objectives.front().text, test_shared::kLevel2Objectives.front());
    // Takes the disk store out of use before its folder is deleted, and leaves later tests a store
    // that does not depend on that file.
    engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
    EXPECT_EQ(engine::SqlitePrefs::Open(db)->ReadInt(game::PrefKeys::unlockedMax), 2);
    std::filesystem::remove_all(folder);
}

}  // namespace
