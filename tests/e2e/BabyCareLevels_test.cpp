// The baby-care levels and the home dinner played headless from the first frame to the success
// dialogue by the autoplay bot, through the touch controls only, on fresh preferences.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/bot/Autoplay.h"
#include "content/LevelTable.h"
#include "content/scenes/Scenes.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "game/core/PrefKeys.h"
#include "tests/shared/BabyCareLevels.h"

namespace {

// Drives four levels, one per test run, through the autoplay bot and checks how each ends. The
// fixture puts an empty in-memory preference store in place, the test body writes the level index
// into it, and then the gameplay scene is loaded and the world handed to the bot. The result is
// compared with the expected objectives, the unlocked level and the captured log.
constexpr std::uint64_t kFrameLimit = 60 * 60 * 10;  // ten minutes of game time

struct CareLevel {
    int index;
    // A view only: the objective arrays must outlive the registered parameters, which GoogleTest
    // keeps until the tests run.
    std::span<const std::string_view> objectives;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter; without
// it the struct is shown as raw bytes.
void PrintTo(const CareLevel& l, std::ostream* os) {
    *os << "level index " << l.index;
}

class BabyCarePlaythrough : public ::testing::TestWithParam<CareLevel> {
protected:
    BabyCarePlaythrough() : log(engine::LogCapture::Quiet) {
        engine::Camera::screenSize = {1280.0f, 720.0f};
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
    }

    engine::World world;
    engine::LogCapture log;
};

TEST_P(BabyCarePlaythrough, BotPlaysFromTheFirstFrameToSuccess) {
    const CareLevel& level = GetParam();
    ASSERT_TRUE(content::FindLevel(level.index)->available);
    // A player who has just reached this level.
    engine::PlayerPrefs::SetInt(game::PrefKeys::unlockedMax, level.index);
    // Written before the load below, so the gameplay scene starts with this level already chosen.
    engine::PlayerPrefs::SetInt(game::PrefKeys::currentLevel, level.index);
    content::RegisterScenes();
    world.LoadSceneImmediately(content::kGameplayScene);
    const app::PlayResult result = app::Play(world, {}, kFrameLimit);

    std::vector<std::string> seen;
    for (const app::Objective& o : result.objectives)
        seen.push_back(o.text);
    // Stops here on a timeout or failure, so the message names the objective the bot was stuck on.
    ASSERT_EQ(result.state, app::PlayState::Succeeded)
        << "after " << result.gameSeconds
        << " s; last objective: " << (seen.empty() ? "(none)" : seen.back());
    // Exact comparison: a missing, extra, repeated or reordered objective fails.
    EXPECT_EQ(seen, std::vector<std::string>(level.objectives.begin(), level.objectives.end()));
    // Success opens the following level, so playing index 5 must leave 6 stored.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::PrefKeys::unlockedMax), level.index + 1);
    for (const engine::LogEntry& e : log.Entries())
        EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
}

// Indices count from zero, so index 5 pairs with the list of level 6.
INSTANTIATE_TEST_SUITE_P(BabyCare, BabyCarePlaythrough,
                         ::testing::Values(CareLevel{5, test_shared::kLevel6Objectives},
                                           CareLevel{26, test_shared::kLevel27Objectives},
                                           CareLevel{27, test_shared::kLevel28Objectives},
                                           CareLevel{28, test_shared::kLevel29Objectives}));

}  // namespace
