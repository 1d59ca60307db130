#include "content/menu/RecipeMenu.h"

#include <gtest/gtest.h>

#include <string>

#include "content/LevelTable.h"
#include "content/SceneFixture.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/PointerRouter.h"
#include "game/core/GamePlayManager.h"
#include "game/core/LevelManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/StaticVariables_Cooking.h"
#include "game/recipes/Recipe_Manager.h"
#include "game/ui/UI_Handler_MainMenu.h"

namespace {

using content::testing::SceneTest;

class RecipeMenu : public SceneTest {
protected:
    RecipeMenu() {
        game::StaticVariables_Cooking::Scene_Loaded_Successfully = false;
        game::StaticVariables_Cooking::Is_Recipe_Selected_Yet = false;
    }
    void Tap(const std::string& name) {
        engine::GameObject* widget = engine::GameObject::Find(name);
        ASSERT_NE(widget, nullptr) << name;
        world.Service<engine::PointerRouter>().Tap(engine::PointerRouter::CenterOf(widget));
        world.RunFrames(2);
    }
    bool Shown(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        return go && go->activeInHierarchy();
    }
    // The padlock over a recipe's card shows.
    bool Locked(const std::string& recipe) {
        engine::GameObject* card = engine::GameObject::Find(recipe + "_Card");
        EXPECT_NE(card, nullptr) << recipe;
        engine::Transform* lock = card ? card->transform()->Find("Lock") : nullptr;
        return lock && lock->gameObject->activeInHierarchy();
    }
    // Plays the level of `recipe` to its delivery: the gameplay scene ends it in success.
    void Deliver(game::Recipe recipe) {
        engine::PlayerPrefs::SetInt(game::PrefKeys::currentLevel,
                                    content::kFirstPrePlaced + static_cast<int>(recipe));
        world.LoadSceneImmediately(content::kGameplayScene);
        world.RunFrames(2);
        game::GamePlayManager* flow = game::GamePlayManager::Instance();
        ASSERT_NE(flow, nullptr);
        flow->success();
    }
};

// A dish served opens the next recipe; back in the menu its card is open and glows.
TEST_F(RecipeMenu, ADeliveredRecipeOpensTheNextCard) {
    world.LoadSceneImmediately(content::kMenuScene);
    world.RunFrames(2);
    Deliver(game::Recipe::Coffee);
    world.LoadSceneImmediately(content::kMenuScene);
    world.RunFrames(2);
    Tap("RecipesButton");
    EXPECT_FALSE(Locked("Strawberry_Shake"));
    EXPECT_TRUE(Shown("Strawberry_Shake_Glow"));
    EXPECT_FALSE(Shown("Coffee_Glow"));
    EXPECT_TRUE(Locked("Scrambled_Egg"));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The card tapped is the dish cooked: its kitchen level is what the gameplay scene builds.
TEST_F(RecipeMenu, TheRecipeStartedIsTheLevelCooked) {
    Deliver(game::Recipe::Strawberry_Shake);  // opens the scrambled eggs
    world.LoadSceneImmediately(content::kMenuScene);
    world.RunFrames(2);
    Tap("RecipesButton");
    Tap("Scrambled_Egg_Card");
    ASSERT_TRUE(Shown("RecipeIngredientsPanel"));
    EXPECT_TRUE(Shown("Ingredients_Scrambled_Egg"));
    Tap("StartButton");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::PrefKeys::currentLevel), 14)
        << "stored before the load";
    world.RunSeconds(9.0);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), content::kGameplaySceneName);
    auto* boot = engine::FindObjectOfType<game::LevelManager>();
    ASSERT_NE(boot, nullptr);
    EXPECT_EQ(boot->i, 14);
    auto* recipes = engine::FindObjectOfType<game::Recipe_Manager>();
    ASSERT_NE(recipes, nullptr);
    EXPECT_EQ(recipes->_Current_Recipe, game::Recipe::Scrambled_Egg);
    // Not the coffee of a first run: no manager, the menu makes way for the kitchen.
    EXPECT_FALSE(Shown("ManagerDialogPanel"));
    EXPECT_FALSE(Shown("MainMenu_Canvas"));
}

}  // namespace
