/*
 * Checks that a service's Instance() is null in a scene without that component, and that the
 * ReviewManagerHandle lookup also finds a derived class, whose override then runs through the base
 * pointer.
 */
#include <gtest/gtest.h>

#include "engine/World.h"
#include "game/services/AdsRespnseHandle.h"
#include "game/services/Analytics_Mediator.h"
#include "game/services/ReviewManagerHandle.h"

namespace game {
namespace {

class StandInReview final : public ReviewManagerHandle {
public:
    void ReviewRequest() override { ++requests; }
    int requests = 0;
};

TEST(ServiceLookups, NoneInASceneWithoutThem) {
    engine::World world;
    EXPECT_EQ(AdsRespnseHandle::Instance(), nullptr);
    EXPECT_EQ(ReviewManagerHandle::Instance(), nullptr);
    EXPECT_EQ(Analytics_Mediator::Instance(), nullptr);
}

TEST(ServiceLookups, AStandInIsFoundAndCalled) {
    engine::World world;
    auto* review = engine::GameObject::Create("Review")->AddComponent<StandInReview>();
    // Stops the test on a failed lookup, before the next line dereferences the result.
    ASSERT_EQ(ReviewManagerHandle::Instance(), review);
    ReviewManagerHandle::Instance()->ReviewRequest();
    EXPECT_EQ(review->requests, 1);
}

}  // namespace
}  // namespace game
