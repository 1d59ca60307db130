// The trips and the working day played headless by the autoplay bot from the first frame to the
// success dialogue, through the touch controls only, on fresh in-memory preferences.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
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
#include "tests/shared/JourneyLevels.h"

namespace {

constexpr std::uint64_t kFrameLimit = 60 * 60 * 10;  // ten minutes of game time

struct JourneyLevel {
    int index;
    std::span<const std::string_view> objectives;
};

void PrintTo(const JourneyLevel& l, std::ostream* os) {
    *os << "level " << l.index + 1;
}

class JourneyPlaythrough : public ::testing::TestWithParam<JourneyLevel> {
protected:
    JourneyPlaythrough() : log(engine::LogCapture::Quiet) {
        engine::Camera::screenSize = {1280.0f, 720.0f};
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
    }

    engine::World world;
    engine::LogCapture log;
};

TEST_P(JourneyPlaythrough, BotPlaysFromTheFirstFrameToSuccess) {
    const JourneyLevel& level = GetParam();
    ASSERT_TRUE(content::FindLevel(level.index)->available);
    // A fresh store that has just reached this level.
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
    EXPECT_EQ(seen, std::vector<std::string>(level.objectives.begin(), level.objectives.end()));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::PrefKeys::unlockedMax), level.index + 1);
    for (const engine::LogEntry& e : log.Entries())
        EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
}

// The day's levels, each with the objectives it shows (one per line, in the day's order).
// clang-format off
const JourneyLevel kDay[] = {
    {6, test_shared::kLeavingObjectives},
    {7, test_shared::kDayCareJourneyObjectives},
    {8, test_shared::kDayCareObjectives},
    {9, test_shared::kHotelWayObjectives},
    {10, test_shared::kHotelReceptionObjectives},
    {11, test_shared::kChefUniformObjectives},
    {21, test_shared::kOfficeUniformObjectives},
    {22, test_shared::kBackToDayCareObjectives},
    {23, test_shared::kDaycareToHomeObjectives},
    {24, test_shared::kBackFromWorkObjectives},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Day, JourneyPlaythrough, ::testing::ValuesIn(kDay));

}  // namespace
