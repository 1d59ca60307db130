// The scrambled-eggs level played headless from start to finish by the autoplay bot, through
// the touch controls only, in the real gameplay scene with fresh in-memory preferences.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/bot/Autoplay.h"
#include "content/LevelTable.h"
#include "content/scenes/Scenes.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "game/core/PrefKeys.h"
#include "tests/shared/ScrambledEggs.h"

namespace {

constexpr int kScrambledEggs = 14;
constexpr std::uint64_t kFrameLimit = 60 * 60 * 20;  // twenty minutes of game time

struct Unlocking {
    int unlockedBefore;
    int unlockedAfter;
};

void PrintTo(const Unlocking& u, std::ostream* os) {
    *os << "unlockedMax " << u.unlockedBefore << " -> " << u.unlockedAfter;
}

class ScrambledEggsPlaythrough : public ::testing::TestWithParam<Unlocking> {
protected:
    ScrambledEggsPlaythrough() : log(engine::LogCapture::Quiet) {
        engine::Camera::screenSize = {1280.0f, 720.0f};
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
    }

    app::PlayResult PlayLevel(int unlockedMax) {
        engine::PlayerPrefs::SetInt(game::PrefKeys::unlockedMax, unlockedMax);
        engine::PlayerPrefs::SetInt(game::PrefKeys::currentLevel, kScrambledEggs);
        content::RegisterScenes();
        world.LoadSceneImmediately(content::kGameplayScene);
        return app::Play(world, {}, kFrameLimit);
    }

    engine::World world;
    engine::LogCapture log;
};

std::vector<std::string> Texts(const std::vector<app::Objective>& objectives) {
    std::vector<std::string> out;
    for (const app::Objective& o : objectives)
        out.push_back(o.text);
    return out;
}

TEST_P(ScrambledEggsPlaythrough, BotCooksFromTheEmptyPanToTheDeliveryWindow) {
    ASSERT_TRUE(content::FindLevel(kScrambledEggs)->available);
    const app::PlayResult result = PlayLevel(GetParam().unlockedBefore);
    const std::vector<std::string> seen = Texts(result.objectives);

    ASSERT_EQ(result.state, app::PlayState::Succeeded)
        << "after " << result.gameSeconds
        << " s; last objective: " << (seen.empty() ? "(none)" : seen.back());
    EXPECT_NE(world.FindObject("SuccessDialogue"), nullptr);
    // Every step's objective showed, in order (others may show between them).
    auto next = seen.begin();
    for (const std::string& step : test_shared::kScrambledEggsObjectives) {
        next = std::find(next, seen.end(), step);
        ASSERT_NE(next, seen.end()) << "never shown in order: " << step;
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::PrefKeys::unlockedMax), GetParam().unlockedAfter);
}

// The first time through unlocks the next level; a replay of an earlier level changes nothing.
INSTANTIATE_TEST_SUITE_P(Unlocks, ScrambledEggsPlaythrough,
                         ::testing::Values(Unlocking{kScrambledEggs, kScrambledEggs + 1},
                                           Unlocking{20, 20}),
                         [](const ::testing::TestParamInfo<Unlocking>& param) {
                             return param.param.unlockedBefore == kScrambledEggs ? "FirstTime"
                                                                                 : "Replay";
                         });

}  // namespace
