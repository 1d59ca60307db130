// The drinks played headless from start to finish by the autoplay bot, through the touch
// controls only, in the real gameplay scene with fresh in-memory preferences.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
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
#include "game/core/StaticVariables_Cooking.h"
#include "game/interaction/GameManager.h"
#include "game/recipes/Recipe_Manager.h"
#include "game/tutorial/Tutorial_Refrences.h"
#include "tests/shared/Drinks.h"

namespace {

// Plays drink levels with the autoplay bot and checks the objectives shown and the level unlocked.
// One fixture sets up the screen, an empty preference store and a world. The parameterised test
// plays each listed drink once through the shared level helper, another test plays the coffee
// twice on one store, and the last loads the scene itself so that it can start a tutorial step
// before the bot takes over.
constexpr std::uint64_t kFrameLimit = 60 * 60 * 20;  // twenty minutes of game time

class DrinkWorld : public ::testing::Test {
protected:
    DrinkWorld() : log(engine::LogCapture::Quiet) {
        engine::Camera::screenSize = {1280.0f, 720.0f};
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
    }

    // Sets both level keys, loads the gameplay scene and lets the bot play until it ends or the
    // frame limit is reached. A test may call it twice: only these two keys are overwritten here,
    // so other preferences, such as the tutorial's, carry over to the second run.
    app::PlayResult PlayLevel(int index) {
        engine::PlayerPrefs::SetInt(game::PrefKeys::unlockedMax, index);
        engine::PlayerPrefs::SetInt(game::PrefKeys::currentLevel, index);
        content::RegisterScenes();
        world.LoadSceneImmediately(content::kGameplayScene);
        return app::Play(world, {}, kFrameLimit);
    }

    engine::World world;
    engine::LogCapture log;
};

// Adds the parameter to the plain fixture by a second base, so parameterised tests and the single
// TEST_F cases share the same setup and helper.
class DrinkPlaythrough : public DrinkWorld,
                         public ::testing::WithParamInterface<test_shared::Drink> {};

std::vector<std::string> Texts(const std::vector<app::Objective>& objectives) {
    std::vector<std::string> out;
    for (const app::Objective& o : objectives)
        out.push_back(o.text);
    return out;
}

TEST_P(DrinkPlaythrough, BotMakesTheDrinkAndDeliversIt) {
    const test_shared::Drink& drink = GetParam();
    ASSERT_TRUE(content::FindLevel(drink.level)->available);
    const app::PlayResult result = PlayLevel(drink.level);
    const std::vector<std::string> seen = Texts(result.objectives);

    // Checked before the order of steps, because a run cut short would otherwise be reported as a
    // missing step.
    ASSERT_EQ(result.state, app::PlayState::Succeeded)
        << "after " << result.gameSeconds
        << " s; last objective: " << (seen.empty() ? "(none)" : seen.back());
    // Looks for the expected steps as an ordered subsequence. Each search resumes from the
    // previous match, so with A, C expected, a run showing A, B, C passes and one showing C, A
    // fails.
    auto next = seen.begin();
    for (const std::string& step : drink.objectives) {
        next = std::find(next, seen.end(), step);
        ASSERT_NE(next, seen.end()) << "never shown in order: " << step;
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::PrefKeys::unlockedMax), drink.level + 1);
}

// The tutorial teaches once: the second coffee on the same store starts at its first step.
TEST_F(DrinkWorld, SecondCoffeeStartsWithoutTheTutorial) {
    const test_shared::Drink& coffee = test_shared::kCoffeeTaught;
    ASSERT_EQ(PlayLevel(coffee.level).state, app::PlayState::Succeeded);
    // The first run must leave this flag at 1 in the store, which the second run then reads from
    // the same fixture.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::PrefKeys::Tutorial_Recipe_Actiavtion_Pref), 1);

    const app::PlayResult again = PlayLevel(coffee.level);
    ASSERT_EQ(again.state, app::PlayState::Succeeded);
    const std::vector<std::string> seen = Texts(again.objectives);
    ASSERT_FALSE(seen.empty());
    // The second run has to open at entry 2 of the taught list, past the first two entries, and
    // entry 0 must not turn up later either.
    EXPECT_EQ(seen.front(), coffee.objectives[2]);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), coffee.objectives[0]), 0);
}

// With the recipe screen's step (which the manager's dialog starts after its last line; here
// the test starts it) the bot looks at the glowing screen and taps it before the walk.
TEST_F(DrinkWorld, CoffeeTutorialWithTheRecipeScreenStep) {
    engine::PlayerPrefs::SetInt(game::PrefKeys::unlockedMax, test_shared::kCoffeeTaught.level);
    engine::PlayerPrefs::SetInt(game::PrefKeys::currentLevel, test_shared::kCoffeeTaught.level);
    content::RegisterScenes();
    world.LoadSceneImmediately(content::kGameplayScene);
    world.RunFrames(2);
    // These two calls start the step by hand and have to come before Play, so that the glowing
    // screen is already waiting when the bot takes its first look.
    game::GameManager::Instance()->_Recipe_Manager->Make_LED_Screen_Glow(true);
    game::Tutorial_Refrences::Instance()->Tutorial_Based_On_Index(2.0f);
    bool tapped = false;
    // The callback samples the flag at the moment the walking objective is reported: it must
    // already be off by then. If that objective never appears, tapped stays false and the test
    // fails.
    const app::PlayResult result = app::Play(world, {}, kFrameLimit, [&](const app::Objective& o) {
        if (o.text == "Use the joystick and move to that location.")
            tapped = !game::StaticVariables_Cooking::Enable_LED_Tutorial;
    });
    ASSERT_EQ(result.state, app::PlayState::Succeeded);
    EXPECT_TRUE(tapped);
}

INSTANTIATE_TEST_SUITE_P(Drinks, DrinkPlaythrough, ::testing::ValuesIn(test_shared::kDrinks),
                         [](const ::testing::TestParamInfo<test_shared::Drink>& param) {
                             // The name becomes part of the test's name, so each drink needs a
                             // unique one made of letters, digits and underscores.
                             return param.param.name;
                         });

}  // namespace
