/*
 * Checks the coffee tutorial's two separate paths: Interacted_With_item moves the follow hint
 * along a list of objects, and the step methods put the player at the stand. Each path has its own
 * counter, Next_Obj_Counter and Index_Counter. The stored completion key affects both, but not in
 * the same way, which the last test shows. Each Coffee starts with an empty preference store and a
 * fully wired hub.
 */
#include "game/tutorial/CoffeeRecipe_Tutorial.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "game/interaction/GameManager.h"
#include "game/interaction/Hand_Follow_3D_Target.h"
#include "game/recipes/Recipe_Manager.h"
#include "game/tutorial/Tutorial_LED_Interaction.h"
#include "game/tutorial/Tutorial_Refrences.h"
#include "game/ui/UI_Handler.h"

namespace game {
namespace {

// The coffee tutorial with its hints and five objects to point at.
struct Coffee {
    engine::World world;
    engine::LogCapture log{engine::LogCapture::Quiet};
    GameManager* hub = nullptr;
    Tutorial_Refrences* refs = nullptr;
    CoffeeRecipe_Tutorial* tutorial = nullptr;
    Hand_Follow_3D_Target* follow = nullptr;
    std::vector<engine::GameObject*> objects;

    Coffee() {
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
        // The components are added first and wired afterwards, so waking has to wait for
        // EndConstruction.
        world.BeginConstruction();
        hub = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        hub->_UI_Handler = engine::GameObject::Create("Canvas")->AddComponent<UI_Handler>();
        hub->_Recipe_Manager =
            engine::GameObject::Create("Recipes")->AddComponent<Recipe_Manager>();
        hub->Player = engine::GameObject::Create("Player");
        refs = engine::GameObject::Create("Tutorial")->AddComponent<Tutorial_Refrences>();
        refs->Skip_Tutorial_Button = engine::GameObject::Create("Skip");
        refs->Skip_Tutorial_Button->SetActive(false);
        engine::GameObject* followObject = engine::GameObject::Create("Follow");
        follow = followObject->AddComponent<Hand_Follow_3D_Target>();
        refs->_Hand_Follow_3D_Target = follow;
        // The follower sits on the look-around hint object, so switching that hint off switches
        // the follower off with it.
        refs->Help_Look_Around_Recipe = followObject;
        engine::GameObject* led = engine::GameObject::Create("LED_Step");
        refs->_Tutorial_LED_Interaction = led->AddComponent<Tutorial_LED_Interaction>();
        led->SetActive(false);
        tutorial = refs->gameObject->AddComponent<CoffeeRecipe_Tutorial>();
        tutorial->Stand_Pos_Rot = engine::GameObject::Create("Stand");
        // Away from the origin, so a moved player can be told from one left alone.
        tutorial->Stand_Pos_Rot->transform()->SetPosition({2, 0, 3});
        for (int k = 0; k < 5; ++k)
            objects.push_back(engine::GameObject::Create("Thing" + std::to_string(k)));
        tutorial->Next_Obj = objects;
        world.EndConstruction();
    }
};

TEST(CoffeeRecipe_Tutorial, HintsStartAtEntryOneAndTheSkipButtonComesAtTheThird) {
    Coffee c;
    // The counter goes up before the list is read: the first call points at objects[1] and the
    // fourth at objects[4], the last one. Entry 0 is never pointed at here.
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        // Hidden by hand after the third call, so the fourth would be caught showing it again.
        if (k == 4)
            c.refs->Skip_Tutorial_Button->SetActive(false);  // shown once, not again
        c.tutorial->Interacted_With_item();
        ASSERT_NE(c.follow->WorldObject, nullptr);
        EXPECT_EQ(c.follow->WorldObject->gameObject, c.objects[static_cast<size_t>(k)]);
        EXPECT_EQ(c.refs->Skip_Tutorial_Button->activeSelf(), k == 3);
    }
}

TEST(CoffeeRecipe_Tutorial, ReachingTheMachineRunsStepZeroOnce) {
    Coffee c;
    c.tutorial->Tutorial_Based_On_Counter();
    EXPECT_EQ(c.hub->Player->transform()->position(), glm::vec3(2, 0, 3));
    // Back to the origin, so a second run of step zero would show as another jump to the stand.
    c.hub->Player->transform()->SetPosition({0, 0, 0});
    c.tutorial->Tutorial_Based_On_Counter();
    EXPECT_EQ(c.hub->Player->transform()->position(), glm::vec3(0, 0, 0));
    EXPECT_EQ(c.tutorial->Index_Counter, 1);
}

TEST(CoffeeRecipe_Tutorial, ADoneTutorialStaysQuietOnlyForTheCoffee) {
    struct Case {
        Recipe cooking;
        bool acts;
    } cases[] = {{Recipe::Coffee, false}, {Recipe::Americano_Coffee, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.cooking));
        Coffee c;
        // Stored after the fixture is built, because its constructor installs an empty store.
        engine::PlayerPrefs::SetInt(Tutorial_Refrences::Is_Recipe_TutorialCompleted_Once, 1);
        c.hub->_Recipe_Manager->_Current_Recipe = k.cooking;
        c.tutorial->Tutorial_Based_On_Index(0.0f);
        // With the key set, the step is held back for Coffee but still moves the player for
        // Americano_Coffee.
        EXPECT_EQ(c.hub->Player->transform()->position() == glm::vec3(2, 0, 3), k.acts);
        c.tutorial->Interacted_With_item();
        // The counter stays at 0 for both recipes: the object hints stop once the key is set,
        // whatever is being cooked.
        EXPECT_EQ(c.tutorial->Next_Obj_Counter, 0);
    }
}

}  // namespace
}  // namespace game
