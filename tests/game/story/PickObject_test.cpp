/*
 * Checks which references PickObject::CopyTo hands to a pickableObject for each choice of hands.
 * World, source and receiver are built afresh per case, so a target filled in one case cannot show
 * up in the next.
 */
#include "game/story/PickObject.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "game/story/IKControl.h"
#include "game/story/pickableObject.h"

namespace game {
namespace {

TEST(PickObject, CopiesTheControllerTheHandCopyAndTheTargetsThePickNeeds) {
    struct Case {
        PickObject::Hands hands;
        bool right, left;
    };
    for (const Case& c : std::vector<Case>{{PickObject::Hands::Right, true, false},
                                           {PickObject::Hands::Left, false, true},
                                           {PickObject::Hands::Both, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.hands));
        engine::World world;
        auto* pick = engine::GameObject::Create("KeyPickIk")->AddComponent<PickObject>();
        pick->Ik = engine::GameObject::Create("Arms")->AddComponent<IKControl>();
        pick->handObject = engine::GameObject::Create("KeysInHand");
        pick->IkAnimationLeft = engine::GameObject::Create("L")->transform();
        pick->IkAnimationRight = engine::GameObject::Create("R")->transform();
        auto* keys = engine::GameObject::Create("Keys")->AddComponent<pickableObject>();
        // The source has both arm targets set, so a null on the receiver comes from the choice of
        // hands and not from a gap in the source.
        pick->CopyTo(*keys, c.hands);
        EXPECT_EQ(keys->_IK, pick->Ik);
        EXPECT_EQ(keys->handChildObject, pick->handObject);
        // The unused hand must stay null: for Left, IKObject is null while leftIKOBJ gets the left
        // target.
        EXPECT_EQ(keys->IKObject, c.right ? pick->IkAnimationRight : nullptr);
        EXPECT_EQ(keys->leftIKOBJ, c.left ? pick->IkAnimationLeft : nullptr);
    }
}

}  // namespace
}  // namespace game
