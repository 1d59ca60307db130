/*
 * Calls the coffee recipe's step methods directly and checks what each one switches on, offers for
 * picking or shows on the banner. A templated fixture builds the hub and the objects the steps
 * touch, so the same set-up also serves the MakeCoffeAtHome variant. Several steps keep a counter
 * that decides what the call does, and the tests call past the last counted case to show that the
 * counter stops there. Timed steps are observed by running frames at 60 per second.
 */
#include "game/recipes/Coffee_Recipie.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/controllers/ThirdPersonCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/interaction/GameManager.h"
#include "game/interaction/GlowingMaterial_Setting_Cooking.h"
#include "game/interaction/Item_Manager.h"
#include "game/interaction/Pick_Drop_CustomAnimator.h"
#include "game/interaction/Utensils_Refrences.h"
#include "game/recipes/MakeCoffeAtHome.h"
#include "game/ui/Objective_FewSec.h"
#include "game/ui/UI_Handler.h"

namespace game {
namespace {

using engine::GameObject;

// The hub with its camera, player and banner, and a coffee (tutorial done) with every object
// its steps touch: items with a disabled collider, a glow and a flight; the rest off.
template <class Script>
struct Kitchen {
    engine::World world;
    engine::LogCapture log{engine::LogCapture::Quiet};
    GameObject* cam = GameObject::Create("Main_Camera");
    GameObject* player = GameObject::Create("Player");
    Objective_FewSec* banner = nullptr;
    GameObject* root = GameObject::Create("Coffee");
    Script* coffee = nullptr;

    Kitchen() {
        // An in-memory store keeps the tests off real saved preferences and gives each kitchen a
        // store of its own.
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
        // Written before the root is switched on, so the value is there when the script starts.
        engine::PlayerPrefs::SetInt("Tutorial_Recipe_Actiavtion_Pref", 1);
        cam->AddComponent<engine::Camera>();
        cam->AddComponent<engine::ThirdPersonCamera>();
        GameObject* bannerObject = GameObject::Create("Banner");
        banner = bannerObject->AddComponent<Objective_FewSec>();
        banner->FiveSec_Text = bannerObject->AddComponent<engine::Text>();
        auto* hud = GameObject::Create("Canvas")->AddComponent<UI_Handler>();
        hud->_Objective_FewSec = banner;
        auto* hub = GameObject::Create("GameManager")->AddComponent<GameManager>();
        hub->Main_Camera = cam->transform();
        hub->Player = player;
        hub->_UI_Handler = hud;
        // The root stays off while the fields are filled in, so the recipe starts at the second
        // SetActive with its references already in place.
        root->SetActive(false);
        root->AddComponent<Item_Manager>();
        coffee = root->AddComponent<Script>();
        // Filling the fields through the base class lets one block serve both scripts, so Script
        // has to derive from Coffee_Recipie.
        Coffee_Recipie& c = *coffee;
        c._Utensils_Refrences = GameObject::Create("Utensils")->AddComponent<Utensils_Refrences>();
        c.Delivery_Taker_Obj = GameObject::Create("Taker")->transform();
        c.Char_Pos = GameObject::Create("Char_Pos")->transform();
        // The list holds the addresses of the fields, so each assignment lands in the script
        // itself and each field gets its own new object.
        for (GameObject** item :
             {&c.Coffee_Kettle, &c.Coffee_Powder, &c.Sugar, &c.Milk, &c.Cup, &c.Coffee_Maching,
              &c.Dummy_Coffee_Place_Effect, &c.Dummy_Ingredients_Pouring_Effect,
              &c.Dummy_Prepared_Coffee_Pour_Effect})
            *item = Item();
        for (GameObject** part :
             {&c.Coffee_kettle_Parent, &c.Actual_ingredients_Poruing_Effect,
              &c.Actual_Prepared_Coffee_Pour_Effect, &c.dummy_Coffee_Container,
              &c.dummy_Sugar_Container, &c.dummy_Milk_Container, &c.Coffee_Preperation_Effect,
              &c.Cup_Filling_Effect, &c.Cup_Filling_Particle_Effect, &c.Foot_Steps_Start,
              &c.Foot_Steps_End})
            *part = Part();
        c.All_Effects = {Part(), Part()};
        root->SetActive(true);
        // Lets the first-frame work finish; the kettle test expects the kettle to be on offer as
        // soon as the fixture is built.
        world.RunFrames(1);
    }
    GameObject* Part() {
        GameObject* go = GameObject::Create("Part", root->transform());
        go->SetActive(false);
        return go;
    }
    GameObject* Item() {
        GameObject* go = GameObject::Create("Item", root->transform());
        // The collider starts off, so finding it enabled later means a step has offered the item.
        // Offered relies on this.
        go->AddComponent<engine::BoxCollider>()->SetEnabled(false);
        go->AddComponent<GlowingMaterial_Setting_Cooking>();
        go->AddComponent<Pick_Drop_CustomAnimator>();
        return go;
    }
    static bool Offered(const GameObject* go) {
        return go->GetComponent<engine::BoxCollider>()->enabled();
    }
    std::string Shown() const { return banner->FiveSec_Text->text; }
};

using Coffee = Kitchen<Coffee_Recipie>;

// The same two methods serve both trips of the kettle. The first trip ends under
// Coffee_kettle_Parent and offers the powder; the second asks for the pour, hides the kettle and
// shows the pouring copy. A third pair of calls must leave both counters at 2.
TEST(Coffee_Recipie, TheKettleCountsItsFirstTwoPicksAndPlacesAndThenDoesNothing) {
    Coffee k;
    Coffee_Recipie& c = *k.coffee;
    ASSERT_TRUE(Coffee::Offered(c.Coffee_Kettle));
    c.C_00_Kettle_Picked();
    EXPECT_TRUE(c.Dummy_Coffee_Place_Effect->activeSelf());
    EXPECT_FALSE(c.Foot_Steps_Start->activeSelf());
    c.C_01_Kettle_Placed_On_Coffee_Machine();
    EXPECT_EQ(c.Coffee_Kettle->transform()->parent(), c.Coffee_kettle_Parent->transform());
    EXPECT_TRUE(Coffee::Offered(c.Coffee_Powder));
    c.C_00_Kettle_Picked();
    EXPECT_EQ(k.Shown(), "Pour the coffee into the cup");
    c.C_01_Kettle_Placed_On_Coffee_Machine();
    EXPECT_FALSE(c.Coffee_Kettle->activeSelf());
    EXPECT_TRUE(c.Actual_Prepared_Coffee_Pour_Effect->activeSelf());
    c.C_00_Kettle_Picked();
    c.C_01_Kettle_Placed_On_Coffee_Machine();
    EXPECT_EQ(c.Kettle_Picked_Counter, 2);
    EXPECT_EQ(c.Kettle_Placed_Counter, 2);
}

TEST(Coffee_Recipie, EachPourReturnsItsItemAndOffersTheNextThenNothingMore) {
    Coffee k;
    Coffee_Recipie& c = *k.coffee;
    // Each row is one call of the same method, which chooses its case by Pouring_Counter, so the
    // rows only match in this order.
    struct Row {
        GameObject* returned;
        GameObject* next;
        const char* says;
    } const rows[] = {
        {c.Coffee_Powder, c.Sugar, "Great! Now pick up the sugar and add it in the coffee maker."},
        {c.Sugar, c.Milk, "Now Pick up the milk and pour it in the coffee maker."},
        {c.Milk, c.Coffee_Maching, "Turn ON the coffee maker."},
        {c.Coffee_Kettle, c.Cup, "Pick up  the cup of coffee."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.says);
        c.C_05_Done_Pouring_Coffee();
        EXPECT_EQ(k.Shown(), r.says);
        EXPECT_TRUE(r.returned->activeSelf());
        // Sugar and milk were offered by the row before and the kettle by the first frame, so for
        // these three the pour itself must have turned the collider off.
        EXPECT_FALSE(Coffee::Offered(r.returned));
        EXPECT_TRUE(Coffee::Offered(r.next));
    }
    c.C_05_Done_Pouring_Coffee();
    EXPECT_EQ(c.Pouring_Counter, 4);
}

TEST(Coffee_Recipie, TheMachineRunsOnceAndTheKettleComesBackAfterSevenAndAHalfSeconds) {
    Coffee k;
    Coffee_Recipie& c = *k.coffee;
    // The first frame offered the kettle, so its collider is turned off by hand; otherwise the
    // later check could not show that the machine brought it back. The machine's collider is
    // turned on for the opposite reason, to make its withdrawal visible.
    c.Coffee_Kettle->GetComponent<engine::BoxCollider>()->SetEnabled(false);
    c.Coffee_Maching->GetComponent<engine::BoxCollider>()->SetEnabled(true);
    c.C_08_Coffee_maker_Turned_ON();
    EXPECT_FALSE(Coffee::Offered(c.Coffee_Maching));
    EXPECT_TRUE(c.Coffee_Preperation_Effect->activeSelf());
    // The two runs bracket the 7.5 s wait: 440 frames end just before it, and 20 more make 460,
    // about 7.67 s.
    k.world.RunFrames(60 * 7 + 20);  // 7.33 s
    EXPECT_FALSE(Coffee::Offered(c.Coffee_Kettle));
    EXPECT_EQ(k.Shown(), "Wait for the coffee to get done.");
    k.world.RunFrames(20);
    EXPECT_TRUE(Coffee::Offered(c.Coffee_Kettle));
    EXPECT_FALSE(c.Coffee_Preperation_Effect->activeSelf());
    EXPECT_EQ(k.Shown(), "Almost Done! Pick up the kettle & pour some coffee in the cup.");
}

TEST(Coffee_Recipie, CupMarksShowAndHideTheParticlesAndEachEffectInTurn) {
    Coffee k;
    Coffee_Recipie& c = *k.coffee;
    // One method serves both marks of the pour: the first call shows the particles and the second
    // takes them away.
    c.C_09_Coffee_Pouring_Effect();
    EXPECT_TRUE(c.Cup_Filling_Effect->activeSelf());
    EXPECT_TRUE(c.Cup_Filling_Particle_Effect->activeSelf());
    c.C_09_Coffee_Pouring_Effect();
    EXPECT_FALSE(c.Cup_Filling_Particle_Effect->activeSelf());
    // Calls come in pairs, one to show an effect and one to hide it: k2 of 0 and 1 belong to
    // effect 0, 2 and 3 to effect 1. Four calls therefore use up the list and Effect_Counter ends
    // at 2.
    const bool first[] = {true, false, false, false};
    const bool second[] = {false, false, true, false};
    for (int k2 = 0; k2 < 4; ++k2) {
        c.C_Particle_Effect_Activater();
        EXPECT_EQ(c.All_Effects[0]->activeSelf(), first[k2]) << k2;
        EXPECT_EQ(c.All_Effects[1]->activeSelf(), second[k2]) << k2;
    }
    c.C_Particle_Effect_Activater();  // past the list: nothing
    EXPECT_EQ(c.Effect_Counter, 2);
}

TEST(MakeCoffeAtHome, TurnsTheCameraWithoutMovingHerAndSpeaksOfHome) {
    Kitchen<MakeCoffeAtHome> k;
    EXPECT_EQ(k.player->transform()->position(), glm::vec3(0.0f));
    // Read one frame after switch-on, while the flag is still raised.
    EXPECT_TRUE(k.cam->GetComponent<engine::ThirdPersonCamera>()->Cam_Changing_Pos);
    // This is the same step as the first row of the pouring table, yet the wording differs, so the
    // text must come from the variant and not from Coffee_Recipie.
    k.coffee->C_05_Done_Pouring_Coffee();
    EXPECT_EQ(k.Shown(), "Great! Now Pick the sugar and put in the coffee maker.");
}

}  // namespace
}  // namespace game
