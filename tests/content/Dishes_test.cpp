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
#include "game/interaction/GameManager.h"
#include "game/interaction/Pick_Drop_CustomAnimator.h"
#include "game/interaction/Receive_item_Behaviour.h"
#include "game/recipes/Cake_Recipe.h"
#include "game/recipes/Pizza_Recipe.h"

namespace {

using content::testing::SceneTest;

constexpr int kCake = 15;
constexpr int kPizza = 17;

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

// The pizza opens on the tomato lying sliced on the board: picking it raises the slices'
// step (the bowl's target comes up), not the whole tomato's (the board's target).
TEST_F(DishLevel, PizzaOpensOnTheSlicedTomatoWhoseNextPickIsTheSlices) {
    auto* pizza = Load<game::Pizza_Recipe>(kPizza);
    ASSERT_NE(pizza, nullptr);
    EXPECT_EQ(Banner(), "Pick tomato slices and place them in an empty bowl.");
    EXPECT_LT(glm::distance(pizza->Tomato->transform()->position(), pizza->tomatoPlace->position()),
              1e-4f);
    EXPECT_TRUE(Shown(pizza->Tomato_Slices));
    EXPECT_FALSE(Shown(pizza->Tomato_Mesh));
    ASSERT_TRUE(Aimable(pizza->Tomato));
    game::GameManager::Instance()->Pick_New_Item(pizza->Tomato);
    world.RunSeconds(1.0);
    EXPECT_TRUE(Shown(pizza->Dummy_Tomato_Bowl_Place_Effect));
    EXPECT_FALSE(Shown(pizza->Dummy_Tomato_Place_Effect));
}

// The first spoonful only lays sauce; the second spreads it and it melts into the base.
TEST_F(DishLevel, PizzaSauceSpreadsFromTheSecondSpoonful) {
    auto* pizza = Load<game::Pizza_Recipe>(kPizza);
    ASSERT_NE(pizza, nullptr);
    pizza->Pizza_031_Dough_Placed_In_Pan();
    engine::Transform* sauce = pizza->Sauce_On_Pizze->transform();
    pizza->Pizza_043_Pizza_Sauce_Spoon_Unfill();
    EXPECT_TRUE(Shown(pizza->Sauce_On_Pizze));
    EXPECT_FLOAT_EQ(sauce->localScale().z, 1.0f);
    EXPECT_FALSE(Shown(pizza->Pizza_Sauce));
    pizza->Pizza_043_Pizza_Sauce_Spoon_Unfill();
    EXPECT_FLOAT_EQ(sauce->localScale().z, 1.75f);
    EXPECT_TRUE(Shown(pizza->Pizza_Sauce));
    world.RunSeconds(1.0 + 8.5);
    EXPECT_NEAR(sauce->localScale().x, 0.0f, 1e-3f);
    EXPECT_FALSE(Shown(pizza->Pizza_Dough));
}

// Each topping is offered a moment after the last lands (the pan after the cheese a little
// longer), with its own text; while the offer waits nothing can be used.
TEST_F(DishLevel, PizzaToppingsAreOfferedInTurnAfterTheirWait) {
    auto* pizza = Load<game::Pizza_Recipe>(kPizza);
    ASSERT_NE(pizza, nullptr);
    using P = game::Pizza_Recipe;
    struct Case {
        void (P::*landed)();
        engine::GameObject* next;
        double wait;
        const char* objective;
    } cases[] = {
        {&P::Pizza_051_Onions_Droped, pizza->Sliced_Chicked, 1.5,
         "Pick chicken chunks and place them on the pizza dough."},
        {&P::Pizza_053_Chicken_Droped, pizza->Sliced_ShimlaMirch, 1.5,
         "Pick capsicum  slices and place them on the pizza dough."},
        {&P::Pizza_055_Shimla_Droped, pizza->Sliced_Jelopeno, 1.5,
         "Pick Jalapenos  slices and place them on the pizza dough."},
        {&P::Pizza_056_Jelapeno_Droped, pizza->Sliced_Tomato, 1.5,
         "Pick Tomato  slices and place them on the pizza dough."},
        {&P::Pizza_058_Tomato_Droped, pizza->Sliced_Cheez, 1.5,
         "Pick cheese  slices and place them on the pizza dough."},
        {&P::Pizza_0591_Cheez_Droped, pizza->Pizza_Pan, 2.5,
         "Pick Pizza pan and place it in the oven"},
    };
    // Nothing of the recipe's is usable while an offer waits.
    auto anyAimable = [&] {
        for (engine::GameObject* go :
             {pizza->Sliced_Onions, pizza->Sliced_Chicked, pizza->Sliced_ShimlaMirch,
              pizza->Sliced_Jelopeno, pizza->Sliced_Tomato, pizza->Sliced_Cheez, pizza->Pizza_Pan})
            if (Aimable(go))
                return true;
        return false;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objective);
        (pizza->*c.landed)();
        world.RunSeconds(c.wait - 0.2);
        EXPECT_FALSE(anyAimable());
        EXPECT_NE(Banner(), c.objective);
        world.RunSeconds(0.4);
        EXPECT_TRUE(Aimable(c.next));
        EXPECT_EQ(Banner(), c.objective);
        // The player picks it up: it is no longer aimable for the next wait.
        c.next->GetComponent<engine::Collider>()->SetEnabled(false);
    }
}

}  // namespace
