/*
 * Checks that a level root flagged as a home level drops its recipe picture while it wakes, and
 * which values a freshly built component starts with.
 */
#include "game/core/ISHomeLevel.h"

#include <gtest/gtest.h>

#include "engine/World.h"

using namespace engine;
using namespace game;

namespace {

TEST(ISHomeLevel, HomeRootsLoseTheirRecipePictureWhenCreated) {
    const struct {
        bool home;
        int picture;
        int expected;
    } cases[] = {{true, 3, -1}, {false, 3, 3}, {false, -1, -1}};
    for (const auto& c : cases) {
        World world;
        // The flags have to be set before EndConstruction wakes the component, since that is when
        // the picture is dropped; set later, the first row would still read 3.
        world.BeginConstruction();
        auto* level = GameObject::Create("Level")->AddComponent<ISHomeLevel>();
        level->IsHomeLevel = c.home;
        level->RecipeTEXTUREId = c.picture;
        world.EndConstruction();
        EXPECT_EQ(level->RecipeTEXTUREId, c.expected) << "home " << c.home;
    }
}

TEST(ISHomeLevel, DefaultsAreAKitchenLevelWithTheCar) {
    const ISHomeLevel level;
    EXPECT_FALSE(level.IsHomeLevel);
    EXPECT_EQ(level.RecipeTEXTUREId, -1);
    EXPECT_TRUE(level.CarInUsed);
    EXPECT_FALSE(level.isBabyInCribe || level.isClothOnBaby || level.isRoadLevel ||
                 level.OffHomeProps || level.mainDoorOpen || level.isRecipeInHome ||
                 level.isNeedToOnHotelData);
}

}  // namespace
