// A story or kitchen level played headless by the autoplay bot from its first frame to the
// success dialogue, through the touch controls only, as the e2e tables do it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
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
#include "game/core/PrefKeys.h"

namespace test_shared {

inline constexpr std::uint64_t kPlayFrameLimit = 60 * 60 * 10;  // ten minutes of game time

// From a store that has just reached level `index`: the bot wins it, the objectives appear
// exactly as listed and in order, "unlockedMax" ends at `unlockedAfter`, no error is logged.
inline void ExpectBotWins(engine::World& world, const engine::LogCapture& log, int index,
                          std::span<const std::string_view> objectives, int unlockedAfter) {
    ASSERT_TRUE(content::FindLevel(index)->available);
    engine::PlayerPrefs::SetInt(game::PrefKeys::unlockedMax, index);
    engine::PlayerPrefs::SetInt(game::PrefKeys::currentLevel, index);
    content::RegisterScenes();
    world.LoadSceneImmediately(content::kGameplayScene);
    const app::PlayResult result = app::Play(world, {}, kPlayFrameLimit);

    std::vector<std::string> seen;
    for (const app::Objective& o : result.objectives)
        seen.push_back(o.text);
    ASSERT_EQ(result.state, app::PlayState::Succeeded)
        << "after " << result.gameSeconds
        << " s; last objective: " << (seen.empty() ? "(none)" : seen.back());
    EXPECT_EQ(seen, std::vector<std::string>(objectives.begin(), objectives.end()));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::PrefKeys::unlockedMax), unlockedAfter);
    for (const engine::LogEntry& e : log.Entries())
        EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
}

}  // namespace test_shared
