// The dishes' levels in the gameplay scene: the steps a player waits on (doors, the oven, the
// topping routine), driven as the scene's events drive them.
#include <gtest/gtest.h>

#include <cmath>

#include "SceneFixture.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/core/PrefKeys.h"
#include "game/interaction/Custom_Animator.h"
#include "game/interaction/Receive_item_Behaviour.h"
#include "game/recipes/Cake_Recipe.h"

namespace {

using content::testing::SceneTest;

constexpr int kCake = 15;

class DishLevel : public SceneTest {
protected:
    template <class T>
    T* Load(int index) {
        engine::PlayerPrefs::SetInt(game::PrefKeys::currentLevel, index);
        engine::PlayerPrefs::SetInt(game::PrefKeys::unlockedMax, index);
        world.LoadSceneImmediately(content::kGameplayScene);
        world.RunFrames(2);
        return engine::FindObjectOfType<T>();
    }
    std::string Banner() const {
        engine::GameObject* text = engine::GameObject::Find("Objective_Text");
        return text ? text->GetComponent<engine::Text>()->text : "";
    }
    static bool Shown(engine::GameObject* go) { return go && go->activeInHierarchy(); }
    static bool Aimable(engine::GameObject* go) {
        auto* collider = go ? go->GetComponent<engine::Collider>() : nullptr;
        return Shown(go) && collider && collider->enabled();
    }
};

// The oven's shelf takes the tray only once the door has swung open; the tray on it closes
// the door and bakes for the timer's five seconds (shown a second before it counts).
TEST_F(DishLevel, CakeOvenShelfWaitsForTheDoorAndTheTrayBakesFiveSeconds) {
    auto* cake = Load<game::Cake_Recipe>(kCake);
    ASSERT_NE(cake, nullptr);
    cake->Cake_097_Baking_Pan_With_Mixture_Picked();
    ASSERT_TRUE(Aimable(cake->Over_Door_Orignal));
    auto* door = cake->Over_Door_Orignal->GetComponent<game::Custom_Animator>();
    door->Open_Anim();
    world.RunFrames(6);
    EXPECT_FALSE(Shown(cake->Collider_Inside_Oven)) << "the door is still swinging";
    world.RunSeconds(1.0);
    ASSERT_TRUE(Shown(cake->Collider_Inside_Oven));

    cake->Collider_Inside_Oven->GetComponent<game::Receive_item_Behaviour>()
        ->Item_Action_Event.Invoke();
    EXPECT_EQ(Banner(), "Now wait untill cake get fully baked");
    EXPECT_TRUE(Shown(cake->Oven_Door_Effect));
    EXPECT_FALSE(Aimable(cake->Over_Door_Orignal));
    world.RunSeconds(5.5);
    EXPECT_FALSE(Shown(cake->Baking_Pan_Cake));
    world.RunSeconds(1.0);
    EXPECT_TRUE(Shown(cake->Baking_Pan_Cake));
    EXPECT_FALSE(Shown(cake->Baking_Pan_Mixture));
    EXPECT_FALSE(Shown(cake->Oven_Door_Effect));
    EXPECT_EQ(Banner(),
              "Cake is ready! Pick up the cake and place it in on the plate for finishing.");
}

// The cone's cream mark lays all five creams, turns the plate once by 72 degrees and offers
// the first cherry.
TEST_F(DishLevel, CakeCreamsTurnThePlateOnceAndOfferTheCherry) {
    auto* cake = Load<game::Cake_Recipe>(kCake);
    ASSERT_NE(cake, nullptr);
    cake->Cake_103_Cake_Placed_On_Plate();
    ASSERT_GE(cake->Cake_Toping.size(), 5u);
    const float before = cake->Plate->transform()->eulerAngles().y;
    cake->Cake_1032_Creem_Adding_Start();
    for (const game::Cake_Toping_Data& slot : cake->Cake_Toping)
        EXPECT_TRUE(Shown(slot.Orignal_Creem));
    world.RunSeconds(3.0);
    const float turned =
        std::fmod(cake->Plate->transform()->eulerAngles().y - before + 720.0f, 360.0f);
    EXPECT_NEAR(turned, 72.0f, 0.5f);
    EXPECT_EQ(cake->Creem_Counter, 4);
    EXPECT_TRUE(Aimable(cake->Cake_Toping.front().Orignal_Cherry));
    EXPECT_EQ(Banner(), "Now pick up cherries and place them on the cake.");
}

}  // namespace
