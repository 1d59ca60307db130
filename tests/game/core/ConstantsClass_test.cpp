/*
 * Checks a default key name and the Instance lookup, which must pass over inactive objects and
 * must not hold on to a destroyed one.
 */
#include <gtest/gtest.h>

#include "engine/World.h"
#include "game/core/ConstantsClass.h"

using namespace engine;
using game::ConstantsClass;

namespace {

class ConstantsClassTest : public ::testing::Test {
protected:
    World world;
};

TEST_F(ConstantsClassTest, BabyClothesKeyDefaultsToItsStoredName) {
    ConstantsClass constants;
    EXPECT_EQ(constants.babyClothes, "babyClothes");
}

TEST_F(ConstantsClassTest, InstanceFindsTheActiveOneAndAgainOnceItIsGone) {
    EXPECT_EQ(ConstantsClass::Instance(), nullptr);
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->AddComponent<ConstantsClass>();
    hidden->SetActive(false);
    EXPECT_EQ(ConstantsClass::Instance(), nullptr);

    auto* first = GameObject::Create("First")->AddComponent<ConstantsClass>();
    EXPECT_EQ(ConstantsClass::Instance(), first);

    Destroy(first->gameObject);
    // The tick lets the destruction take effect. After it, the object switched on next is the only
    // one left to find.
    world.Tick(0.01);
    hidden->SetActive(true);
    EXPECT_EQ(ConstantsClass::Instance(), hidden->GetComponent<ConstantsClass>());
}

}  // namespace
