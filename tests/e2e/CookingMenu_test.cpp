// The cooking mode entered the way a new player does: from the menu scene's front page on a
// fresh data folder, through the recipe cards and the coffee's ingredients into the kitchen,
// where the manager's lines are read to the end. The bot reads the screen and taps only.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/bot/MenuPlay.h"
#include "content/LevelTable.h"
#include "content/menu/RecipeCards.h"
#include "content/scenes/Scenes.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "game/core/PrefKeys.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kFrameLimit = 60 * 60 * 3;  // three minutes of game time

// On the screen of the README's pictures and on the smallest phone shape.
class CookingMenu : public ::testing::TestWithParam<glm::vec2> {
protected:
    CookingMenu() : log(engine::LogCapture::Quiet) {
        std::string pattern = (fs::temp_directory_path() / "dayshift-cooking-XXXXXX").string();
        EXPECT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        engine::Files::UseFolder(folder);
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
        engine::Camera::screenSize = GetParam();
        content::RegisterScenes();
        world.LoadSceneImmediately(content::kMenuScene);
    }
    ~CookingMenu() override { fs::remove_all(folder); }

    fs::path folder;
    engine::World world;
    engine::LogCapture log;
};

TEST_P(CookingMenu, BotGoesFromTheFrontPageToTheManagersLastLine) {
    app::MenuTrip trip;
    const app::MenuStage end = app::CookFromMenu(world, {}, kFrameLimit, &trip);
    std::string cards;
    for (const app::SeenCard& card : trip.cards)
        cards += " [" + card.label + (card.locked ? ", locked]" : "]");
    ASSERT_EQ(end, app::MenuStage::Done)
        << "cards seen:" << cards << "; manager lines read: " << trip.managerLines.size();

    // Every card seen once; on a first run only the coffee is open.
    ASSERT_EQ(trip.cards.size(), content::RecipeCards().size());
    for (const app::SeenCard& card : trip.cards)
        EXPECT_EQ(card.locked, card.label.rfind("Coffee", 0) != 0) << card.label;

    const content::RecipeCard& coffee = content::RecipeCards().front();
    for (std::string_view item : coffee.ingredients)
        EXPECT_NE(
            std::find(trip.ingredients.begin(), trip.ingredients.end(), "- " + std::string(item)),
            trip.ingredients.end())
            << item;

    ASSERT_FALSE(trip.loading.empty());
    EXPECT_EQ(trip.loading.front(), "Loading : 0 %");
    for (const std::string& text : trip.loading)
        EXPECT_EQ(text.find("100"), std::string::npos) << text;

    const auto lines = content::ManagerLines();
    EXPECT_EQ(trip.managerLines, std::vector<std::string>(lines.begin(), lines.end()));

    // The coffee's own kitchen level was loaded, and the lock file written on the way.
    EXPECT_EQ(world.activeScene().name(), content::kGameplaySceneName);
    const content::LevelEntry* level =
        content::FindLevel(engine::PlayerPrefs::GetInt(game::PrefKeys::currentLevel, -1));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->recipe, game::Recipe::Coffee);
    EXPECT_TRUE(fs::exists(folder / "LockUnlock_Recipes_Info"));
}

INSTANTIATE_TEST_SUITE_P(Screens, CookingMenu,
                         ::testing::Values(glm::vec2(1280.0f, 720.0f), glm::vec2(480.0f, 270.0f)),
                         [](const auto& p) {
                             return std::to_string(static_cast<int>(p.param.x)) + "x" +
                                    std::to_string(static_cast<int>(p.param.y));
                         });

}  // namespace
