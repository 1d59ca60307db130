#include "game/recipes/Recipe_Manager.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/World.h"

using namespace engine;
using namespace game;

namespace {

TEST(Recipe_Manager, StartNewRecipeRemembersAndReportsIt) {
    World world;
    LogCapture log(LogCapture::Quiet);
    auto* manager = GameObject::Create("Recipes")->AddComponent<Recipe_Manager>();
    manager->Start_New_Recipe(Recipe::Pizza_Fajita);
    EXPECT_EQ(manager->_Current_Recipe, Recipe::Pizza_Fajita);
    EXPECT_EQ(log.Count("RECIPE: starting Pizza_Fajita"), 1u);
}

}  // namespace
