#include "content/world/Crowd.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "content/world/FigureWalk.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "game/characters/Walking_NPC.h"
#include "tests/content/SceneFixture.h"

namespace content {
namespace {

using Crowd = testing::SceneTest;

// The hotel hall's guests, over a few seeds: seated guests sit on the sofas, walkers walk,
// and none of them is in the way of the player or her look ray.
TEST_F(Crowd, TheHotelHallHasGuestsWhoSitAndWalk) {
    int seated = 0, walkers = 0;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::Seed(seed);
        engine::PlayerPrefs::SetInt("currentLevel", 10);  // the check-in: the hall is walked
        world.LoadSceneImmediately(kGameplayScene);
        world.RunFrames(2, 1.0 / 60.0);
        engine::GameObject* crowd = engine::GameObject::Find("ReceptionCrowd");
        ASSERT_NE(crowd, nullptr);
        engine::Transform* sitting = crowd->transform()->Find("Sitting");
        engine::Transform* walking = crowd->transform()->Find("Walking");
        ASSERT_NE(sitting, nullptr);
        ASSERT_NE(walking, nullptr);
        for (int i = 0; i < sitting->childCount(); ++i) {
            engine::GameObject* guest = sitting->GetChild(i)->gameObject;
            EXPECT_EQ(guest->GetComponent<FigureWalk>()->pose, FigurePose::Sit);
            EXPECT_EQ(guest->layer, 2);
        }
        std::vector<glm::vec3> from;
        for (int i = 0; i < walking->childCount(); ++i)
            from.push_back(walking->GetChild(i)->position());
        world.RunFrames(60 * 8, 1.0 / 60.0);  // past a first wait, if its first way was not ready
        for (int i = 0; i < walking->childCount(); ++i) {
            engine::GameObject* guest = walking->GetChild(i)->gameObject;
            ASSERT_NE(guest->GetComponent<game::Walking_NPC>(), nullptr);
            EXPECT_GT(glm::length(guest->transform()->position() - from[i]), 0.5f);
            EXPECT_EQ(guest->layer, 2);
        }
        seated += sitting->childCount();
        walkers += walking->childCount();
    }
    EXPECT_GT(seated, 0);
    EXPECT_GT(walkers, 0);
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace content
